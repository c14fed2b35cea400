/*
 * Removes objects and components at once or after a delay, and loads the templates that agents are
 * copied from. An empty reference is ignored.
 */
#include "framework/core/agent_object.h"

#include "engine/core/log.h"
#include "engine/scene/templates.h"

namespace Qor {

void AgentBase::Destroy(engine::Ref<engine::Object> object, float delay) {
  if (!object) return;
  // The container carries the agents added to it, so destroying it would take them along.
  if (object == ServiceContainer::gameObject()) {
    engine::log::Error("It is impossible to destroy a service container!");
  } else if (delay > 0) {
    // A delay of zero or less destroys at once.
    object->DestroyAfter(delay);
  } else {
    object->Destroy();
  }
}

void AgentBase::Destroy(engine::Ref<engine::Component> component, float delay) {
  if (!component) return;
  if (delay > 0) {
    component->CallLater({component, &engine::Component::Remove}, delay);
  } else {
    component->Remove();
  }
}

engine::Ref<engine::Object> AgentBase::LoadPrefab(std::string_view path, const std::type_info& agent_class) {
  const auto prefab = engine::LoadResourceTemplate(path);
  if (!prefab) engine::log::Warning("{}: Prefab not found to path {}", engine::TypeName(agent_class), path);
  return prefab;
}

}  // namespace Qor
