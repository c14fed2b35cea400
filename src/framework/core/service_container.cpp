#include "framework/core/service_container.h"

#include "engine/core/run.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"

namespace Qor {
namespace {

engine::StaticRef<engine::Object> container;

}  // namespace

engine::Ref<engine::Object> ServiceContainer::gameObject() {
  CheckContainer();
  return container;
}

void ServiceContainer::CheckContainer() {
  if (!container) container = engine::Object::Create("ServiceContainer", &engine::scenes::Kept().Top());
}

engine::Ref<engine::Object> ServiceContainer::Instantiate(engine::Ref<engine::Object> original) {
  return engine::Instantiate(original, gameObject());
}

}  // namespace Qor
