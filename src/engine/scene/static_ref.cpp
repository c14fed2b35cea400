/*
 * Holds the parts of `StaticRef` that need no template: two questions put to the lifecycle, and
 * two refusals that put the labels of claimer and holder into a `ClaimRefused`.
 */
#include "engine/scene/static_ref.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

// A null claimer ends up here too, as `Claim` refuses it in the same test as one outside its wake.
std::string LabelOf(const Lifeline& life) {
  const Tracked* target = life.Target();
  return target ? target->Label() : "nothing";
}

}  // namespace

bool IsInOwnWake(const Lifeline& self) { return Lifecycle::IsWaking(self); }

// A null target, or one that is no component, counts as not doomed.
bool IsDoomed(const Lifeline& holder) {
  const auto* component = dynamic_cast<const Component*>(holder.Target());
  return component && Lifecycle::IsDoomed(*component);
}

void RefuseOutsideWake(const Lifeline& claimer, const std::type_info& type) {
  throw ClaimRefused(
      fmt::format("{} claims the instance of {} outside its own OnWake; only an instance claims it, "
                  "as it wakes, and what instances share belongs in a PerRun",
                  LabelOf(claimer), TypeName(type)));
}

void RefuseSecond(const Lifeline& claimer, const Lifeline& holder, const std::type_info& type) {
  throw ClaimRefused(
      fmt::format("{} claims the instance of {}, which {} still is; test the instance before claiming "
                  "it, or share the state in a PerRun",
                  LabelOf(claimer), TypeName(type), LabelOf(holder)));
}

}  // namespace engine
