/*
 * Keeps a component's focus flag and its place in the manager's list in step; flagged but
 * unlisted, it hears nothing.
 */
#include "game/firebrigade/input_base.h"

#include "engine/physics/collider.h"
#include "game/firebrigade/input_manager.h"

void InputBase::TakeFocus() {
  focus = true;
  InputManager::Instance->SetFocus(this);
}

void InputBase::DropFocus() {
  focus = false;
  InputManager::Instance->RemoveFocus(this);
}

bool InputBase::IsOnCollider(engine::Vec2 point) const { return Get<engine::Collider>()->Contains(point); }
