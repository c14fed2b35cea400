#pragma once

#include <vector>

#include "engine/content/project.h"
#include "engine/core/run.h"
#include "engine/input/input.h"
#include "game/firebrigade/input_base.h"

/// Hands the pointer to the `InputBase` components under it. The first one to wake outlives its scene, but does nothing
/// unless `GameManager` drives it.
///
/// Touchable UI hides what lies beneath it, so that closing an advert or tapping on a fade presses nothing.
class InputManager final : public engine::Component {
 public:
  static inline engine::StaticRef<InputManager> Instance;

  static void Describe(engine::Fields<InputManager>& fields);

  /// Dispatches this frame's touch.
  void Process();
  /// Takes the touch away from all who hold it, and tells them nothing.
  void Release();

  /// One that is listed twice is called twice.
  void SetFocus(engine::Ref<InputBase> input) { focused.push_back(input); }
  void RemoveFocus(engine::Ref<InputBase> input);
  void ClearFocus() { focused.clear(); }
  bool HasFocusedObjects() const { return !focused.empty(); }

  void LockListener(bool locked) { lockTouchListener = locked; }
  bool IsListenerLocked() const { return lockTouchListener; }

  /// In the world. Inside a handler it is still that of the frame before.
  engine::Vec2 GetTouchPosition() const { return touchPosition; }
  engine::Vec2 GetDeltaPosition() const { return deltaPosition; }

 private:
  void OnWake() override;

  void FocusedItems();
  void CheckTouch(engine::TouchPhase phase, engine::Vec2 screenPosition);
  /// Reaches `input` only if its focus is as given.
  static bool Touch(engine::Ref<InputBase> input, engine::TouchPhase phase, engine::Vec2 point, bool focused);

  engine::LayerMask touchInputMask = engine::LayerMask::All();

  std::vector<engine::Ref<InputBase>> focused;  // in the order of taking
  engine::Vec2 touchPosition, prevTouchPosition, deltaPosition;
  bool lockTouchListener = false;
};
