#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/run.h"
#include "engine/scene/component.h"

/// Copies of one object, to be used over and over. A copy is given back by deactivating it.
struct Pool {
  static void Describe(engine::Fields<Pool>& fields);

  /// Inactive, for the caller to place and activate. Empty when all are in use and the pool may not grow.
  engine::Ref<engine::Object> GetPooledObject();

  std::string name;
  engine::Ref<engine::Object> pooledObject;
  int poolAmount = 10;
  bool willGrow = true;
  std::vector<engine::Ref<engine::Object>> pooledObjects;
};

/// A scene's pools, by name. They can be asked for even before it has woken: then the scene's manager is found and
/// set up early, and it becomes `instance` only as it wakes.
class PoolManager final : public engine::Component {
 public:
  static inline engine::StaticRef<PoolManager> instance;

  static void Describe(engine::Fields<PoolManager>& fields);

  /// Never null: throws for an unknown name, and in a scene without a manager.
  static std::shared_ptr<Pool> GetPoolByName(std::string_view poolName);
  static engine::Ref<engine::Object> objectsCointainer();
  /// Keeps its place in the world.
  static void SetDefaultContainer(engine::Object& object);
  /// One more inactive copy, at the top of the scene.
  static engine::Ref<engine::Object> AddObjectToPool(Pool& pool);

 private:
  static PoolManager& Current();

  void OnWake() override {
    instance.Claim(this);
    Init();
  }
  void Init();

  engine::Ref<engine::Object> m_ObjectsContainer;
  std::vector<Pool> pools;
  std::map<std::string, std::shared_ptr<Pool>, std::less<>> poolsDictionary;
  bool isInited = false;
};
