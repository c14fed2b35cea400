#pragma once

#include "engine/scene/component.h"

/// Takes touches on its object's collider from `InputManager`. Points are in the world, and each handler answers
/// whether the touch stops here.
///
/// While it has the focus it hears every move and the end of the touch, wherever the finger is, and nothing else.
/// In the frame of the release it may hear `OnTouchUp` a second time, without the focus.
class InputBase : public engine::Component {
 public:
  virtual bool OnTouchDown(engine::Vec2 /*point*/) { return false; }
  virtual bool OnTouchUp(engine::Vec2 /*point*/) { return false; }
  /// Also for a finger that stands still.
  virtual bool OnTouchMove(engine::Vec2 /*point*/) { return false; }
  /// The touch was canceled.
  virtual bool OnTouchExit(engine::Vec2 /*point*/) { return false; }

  bool IsFocused() const { return focus; }

 protected:
  // Each changes both the flag and the manager's list.
  void TakeFocus();
  void DropFocus();

  bool IsOnCollider(engine::Vec2 point) const;

  bool focus = false;

 private:
  friend class InputManager;
};
