/*
 * Keeps one object, and one overlay canvas beneath it, alive through scene changes, so that
 * services have somewhere to live. The getters run the matching check first, which makes what is
 * absent, so callers need no set-up call. The two `Instantiate` functions go through those getters
 * too.
 */
#include "framework/core/service_container.h"

#include "engine/core/run.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "framework/ui/canvas_constructor.h"

namespace Qor {
namespace {

constexpr int kCanvasOrder = 32766;

// Made by code, not by a scene, so they are the run's to keep.
engine::PerRun<engine::Ref<engine::Object>> container;
engine::PerRun<engine::Ref<engine::Object>> canvas_container;

}  // namespace

engine::Ref<engine::Object> ServiceContainer::gameObject() {
  CheckContainer();
  return *container;
}

void ServiceContainer::CheckContainer() {
  // Placed under the kept scene's top object, which is what carries it over when another scene is
  // loaded.
  if (!*container) *container = engine::Object::Create("ServiceContainer", &engine::scenes::Kept().Top());
}

engine::Ref<engine::Object> ServiceContainer::Instantiate(engine::Ref<engine::Object> original) {
  return engine::Instantiate(original, gameObject());
}

engine::Ref<engine::Object> ServiceContainer::canvas() {
  CheckCanvas();
  return *canvas_container;
}

void ServiceContainer::CheckCanvas() {
  // The canvas becomes a child of the container, so the container has to exist first.
  CheckContainer();
  if (*canvas_container) return;
  const auto rect = CanvasConstructor::CreateCanvas("ServiceCanvas", engine::ui::Space::Overlay, kCanvasOrder);
  *canvas_container = &rect->GetObject();
  (*canvas_container)->SetParent(gameObject(), engine::Keep::Local);
}

engine::Ref<engine::Object> ServiceContainer::InstantiateUI(engine::Ref<engine::Object> original, bool put_first) {
  const auto copy = engine::Instantiate(original, canvas());
  if (const auto rect = original->Get<engine::ui::Rect>()) {
    // The original's offset from its anchors is set again after the change of parent, so the copy
    // sits on this canvas as designed.
    copy->Get<engine::ui::Rect>()->SetAnchoredPosition(rect->AnchoredPosition());
  }
  if (put_first) copy->MoveToFirst();
  return copy;
}

}  // namespace Qor
