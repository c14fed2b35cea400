#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/kit/pool_manager.h"
#include "game/kit/weight_table.h"

namespace Deepmora {

/// Its value is a pool's name.
class PoolWeightObject final : public WeightObject<std::string> {
 public:
  void Init() override { m_Pool = PoolManager::GetPoolByName(m_Value); }

  /// Null before `Init`.
  const std::shared_ptr<Pool>& pool() const { return m_Pool; }

 private:
  std::shared_ptr<Pool> m_Pool;
};

class PoolTable final : public WeightTable<std::string, PoolWeightObject> {
 public:
  /// A free object of a pool drawn by weight. Empty when nothing is drawn or that pool has run out.
  engine::Ref<engine::Object> GetGameObject(std::string_view ignoredName) const;
};

}  // namespace Deepmora
