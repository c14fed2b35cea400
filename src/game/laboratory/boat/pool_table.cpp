/*
 * Draws an object from a weighted set of pools, with one pool left out on request.
 */
#include "game/laboratory/boat/pool_table.h"

using namespace engine;

namespace Deepmora {

Ref<Object> PoolTable::GetGameObject(std::string_view ignoredName) const {
  const auto is_ignored = [&](const PoolWeightObject& entry) {
    return !ignoredName.empty() && entry.pool()->name == ignoredName;
  };
  const auto can_be_drawn = [&](const PoolWeightObject& entry) { return entry.weight() > 0 && !is_ignored(entry); };
  // Keeps the redrawing below from running forever when the ignored pool is the only one with any
  // weight.
  if (std::ranges::none_of(m_WeightObjects, can_be_drawn)) return {};

  // This is the table's own weighted draw, not the component method of that name.
  const PoolWeightObject* drawn = GetObject();
  while (drawn && is_ignored(*drawn)) drawn = GetObject();
  return drawn ? drawn->pool()->GetPooledObject() : nullptr;
}

}  // namespace Deepmora
