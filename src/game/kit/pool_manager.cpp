/*
 * Keeps ready-made object copies in named pools and hands out inactive ones. Whether a copy is in
 * use is told solely by its active state. The static look-ups go through `Current`, which works
 * even before the manager wakes, because set-up runs just once, whoever asks first.
 */
#include "game/kit/pool_manager.h"

#include <stdexcept>

#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"

using namespace engine;

namespace {

/// The scene's manager as found when asked for before it woke, so that the scene is searched once, not at every call.
PerRun<Ref<PoolManager>> early_manager;

}  // namespace

void Pool::Describe(Fields<Pool>& fields) {
  fields.Required("name", &Pool::name);
  fields.Required("pooledObject", &Pool::pooledObject);
  fields.Add("poolAmount", &Pool::poolAmount);
  fields.Add("willGrow", &Pool::willGrow);
}

Ref<Object> Pool::GetPooledObject() {
  for (const Ref<Object>& copy : pooledObjects) {
    // Nothing is reserved here: until the caller activates the copy, the next call returns the
    // same one. Empty references are skipped.
    if (copy && !copy->IsActive()) return copy;
  }
  return willGrow ? PoolManager::AddObjectToPool(*this) : nullptr;
}

void PoolManager::Describe(Fields<PoolManager>& fields) {
  fields.Add("m_ObjectsContainer", &PoolManager::m_ObjectsContainer);
  fields.Add("pools", &PoolManager::pools);
}

void PoolManager::Init() {
  // `Current` may have set the manager up before `OnWake` gets here, and a second run must not
  // fill the pools again.
  if (std::exchange(isInited, true)) return;
  if (!m_ObjectsContainer) m_ObjectsContainer = Object::Create("PooledObjects");
  for (Pool& pool : std::exchange(pools, {})) {
    for (int i = 0; i < pool.poolAmount; ++i) AddObjectToPool(pool)->SetParent(m_ObjectsContainer);
    // The pool is copied after it has been filled, so its list of copies goes along. Of two pools
    // with one name, the first is kept.
    poolsDictionary.emplace(pool.name, std::make_shared<Pool>(pool));
  }
}

PoolManager& PoolManager::Current() {
  if (instance) return *instance;
  Ref<PoolManager>& early = *early_manager;
  if (!early) early = FindFirst<PoolManager>();
  early->Init();
  return *early;
}

std::shared_ptr<Pool> PoolManager::GetPoolByName(std::string_view poolName) {
  const auto& known = Current().poolsDictionary;
  const auto found = known.find(poolName);
  if (found == known.end()) throw std::out_of_range(fmt::format("there is no pool named \"{}\"", poolName));
  return found->second;
}

Ref<Object> PoolManager::objectsCointainer() { return Current().m_ObjectsContainer; }

void PoolManager::SetDefaultContainer(Object& object) { object.SetParent(objectsCointainer()); }

Ref<Object> PoolManager::AddObjectToPool(Pool& pool) {
  const Ref<Object> copy = Instantiate(pool.pooledObject);
  copy->SetActive(false);
  pool.pooledObjects.push_back(copy);
  return copy;
}
