/*
 * Turns the frame's pointer into calls on `InputBase` handlers, in two passes. The first serves
 * those that hold the focus, wherever the finger is and even over UI; the second serves those
 * without it that lie under the finger. The focus flag decides which pass may reach a component,
 * so it must agree with the list.
 */
#include "game/firebrigade/input_manager.h"

#include <algorithm>
#include <ranges>

#include "engine/input/picking.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"

using namespace engine;

namespace {

Vec2 InWorld(Vec2 pixel) { return Vec2(Camera::Main()->ScreenToWorld(pixel)); }

}  // namespace

void InputManager::Describe(Fields<InputManager>& fields) {
  fields.Add("touchInputMask", &InputManager::touchInputMask);
  fields.Operation("LockListener", &InputManager::LockListener);
}

void InputManager::OnWake() {
  // A scene loaded later may bring its own manager; it removes itself, and the first keeps its
  // state.
  if (Instance) return Remove();
  Instance.Claim(this);
  GetObject().KeepAcrossLoads();
}

void InputManager::Process() {
  prevTouchPosition = touchPosition;
  if (lockTouchListener) return;

  // The focus pass must come first: a handler that takes the focus on Began in the second pass
  // then gets its first focused call in the next frame, not twice in this one.
  FocusedItems();
  if (const auto& touch = input::Pointer()) CheckTouch(touch->phase, touch->position);
  deltaPosition = touchPosition - prevTouchPosition;
}

void InputManager::FocusedItems() {
  const auto& touch = input::Pointer();
  if (!touch || touch->phase == TouchPhase::Began) return;

  const Vec2 point = InWorld(touch->position);
  // A handler may shorten or empty the list.
  const auto holders = focused;
  for (const Ref<InputBase>& holder : std::views::reverse(holders)) {
    // Checks the live list again, because a handler called earlier in this loop may have dropped
    // this holder's focus.
    if (std::ranges::count(focused, holder)) Touch(holder, touch->phase, point, true);
  }
}

void InputManager::CheckTouch(TouchPhase phase, Vec2 screenPosition) {
  const Vec2 point = InWorld(screenPosition);
  if (!picking::IsOverUi(screenPosition)) {
    for (const Ref<Collider>& hit : physics::CollidersAt(point, touchInputMask)) {
      // A collider without an `InputBase`, or one whose component holds the focus, answers false,
      // so the search goes on to the next.
      if (Touch(hit->Get<InputBase>(), phase, point, false)) break;
    }
  }
  touchPosition = point;
  // A new touch starts with no movement: if the last one ended at x = 2 and this one begins at x =
  // 7, the delta is 0 and not 5.
  if (phase == TouchPhase::Began) prevTouchPosition = point;
}

bool InputManager::Touch(Ref<InputBase> input, TouchPhase phase, Vec2 point, bool focused) {
  if (!input || input->focus != focused) return false;
  switch (phase) {
    case TouchPhase::Began:
      return input->OnTouchDown(point);
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
      return input->OnTouchMove(point);
    case TouchPhase::Ended:
      return input->OnTouchUp(point);
    case TouchPhase::Canceled:
      return input->OnTouchExit(point);
  }
  return false;
}

void InputManager::Release() {
  // One that kept its flag would be passed over by both passes for good.
  for (const Ref<InputBase>& holder : focused) {
    if (holder) holder->focus = false;
  }
  ClearFocus();
  lockTouchListener = false;
}

void InputManager::RemoveFocus(Ref<InputBase> input) {
  // Removes one entry only, so a component listed twice stays listed once.
  if (const auto first = std::ranges::find(focused, input); first != focused.end()) focused.erase(first);
}
