/*
 * On the first frame, logs an error with the object's name, the active scene and `comment`, then
 * deactivates the whole object, not just this component.
 */
#include "framework/core/obsoleted_prefab_component.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"

namespace Qor {

void ObsoletedPrefabComponent::Describe(engine::Fields<ObsoletedPrefabComponent>& fields) {
  fields.Add("comment", &ObsoletedPrefabComponent::comment);
}

void ObsoletedPrefabComponent::OnFirstFrame() {
  engine::log::Error("Game object {} on scene {} are obsoleted: {}", Name(), engine::scenes::Active().Name(), comment);
  GetObject().SetActive(false);
}

}  // namespace Qor
