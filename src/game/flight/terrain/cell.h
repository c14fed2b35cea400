#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace QorStudio {

/// A place for one pooled pickup or hazard.
class CellSpawner final : public engine::Component {
 public:
  static void Describe(engine::Fields<CellSpawner>& fields);

  /// Empty when the pool has nothing to give.
  engine::Ref<engine::Object> Spawn();
  const std::string& PoolObject() const { return m_PoolObject; }

 private:
  std::string m_PoolObject;
};

/// A pooled pickup or hazard. It belongs to the spawn point that placed it last.
class SpawnerObject : public engine::Component {
 public:
  engine::Ref<CellSpawner> tempSpawner() const { return m_TempSpawner; }
  void SetSpawner(engine::Ref<CellSpawner> spawner) { m_TempSpawner = spawner; }
  bool IsCurrentSpawner(engine::Ref<CellSpawner> spawner) const { return m_TempSpawner == spawner; }

 private:
  engine::Ref<CellSpawner> m_TempSpawner;
};

/// One segment of the endless terrain.
class Cell final : public engine::Component {
 public:
  /// A spawn point, and the chance that it is filled when the segment is laid.
  class CellObject {
   public:
    CellObject() = default;
    CellObject(engine::Ref<CellSpawner> spawner, float chance) : m_Spawner(spawner), m_Chance(chance) {}
    static void Describe(engine::Fields<CellObject>& fields);

    engine::Ref<CellSpawner> spawner() const { return m_Spawner; }
    void Init();
    /// Gives back what it placed, unless another spawn point has taken that over.
    void Disable();

   private:
    void SpawnObject();

    engine::Ref<CellSpawner> m_Spawner;
    float m_Chance = 1;
    engine::Ref<engine::Object> m_TempObject;
  };

  static void Describe(engine::Fields<Cell>& fields);

  /// Fills its spawn points.
  void Init();
  /// Empties them.
  void DisableCell();

 private:
  std::vector<CellObject> m_CellObjects;
};

}  // namespace QorStudio
