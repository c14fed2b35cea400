/*
 * Joins the view stack when switched on from outside and leaves it when switched off, but ignores
 * the switches that the stack itself causes.
 */
#include "framework/ui/ordered_game_object.h"

namespace Qor {

void OrderedGameObject::Describe(engine::Fields<OrderedGameObject>& fields) {
  fields.Add("order", &OrderedGameObject::order);
  fields.Add("OnShown", &OrderedGameObject::OnShown);
  fields.Add("OnHide", &OrderedGameObject::OnHide);
}

void OrderedGameObject::OnVisibilityChanged(bool visible) {
  // OnEnable or OnDisable uses up this mark instead of changing the stack.
  ignoreNext = true;
  GetObject().SetActive(visible);
  ignoreNext = false;  // it may have been so already
  visible ? OnShown() : OnHide();
}

void OrderedGameObject::OnEnable() {
  if (!std::exchange(ignoreNext, false)) OrderedViewsManager::AddView(this);
}

void OrderedGameObject::OnDisable() {
  if (!std::exchange(ignoreNext, false)) OrderedViewsManager::RemoveView(this);
}

// A covered view is still in the stack, because its OnDisable skipped the removal.
void OrderedGameObject::OnDestroy() { OrderedViewsManager::RemoveView(this); }

}  // namespace Qor
