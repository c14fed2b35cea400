#pragma once

#include "engine/core/event.h"
#include "engine/input/gestures.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

/// The base of all that is touched or dragged in the car games; it needs a collider on its own object.
/// The way home moves the local position to a world point, so it needs an untransformed parent or none.
class SpriteTouchHandler : public engine::Component {
 public:
  static void Describe(engine::Fields<SpriteTouchHandler>& fields);

  /// These two hear every touch, wherever it is.
  virtual void TouchStart(engine::Gesture& gesture);
  virtual void TouchUp(engine::Gesture& gesture);
  /// Sets off for `ReturnPosition`, or else for where it was on its first frame.
  virtual void TurnBack();

  /// Ends the drag and the returning for good, and goes to that world point.
  void MoveTo(float x, float y, float z);
  /// Sits exactly under the pointer, touched or not, until stopped.
  void StartFollowFinger();
  void StopFollowFinger();

  /// Switching it off also ends a drag and clears `turnBack`.
  void SwitchDrag(bool on);
  void SwitchTurnBack(bool on) { turnBack = on; }
  void TurnOff(bool off) { turn_off = off; }
  void SetOrderInLayer(int order);

  /// Swells and shrinks until stopped, `seconds` each way.
  void Blink(float seconds);
  void StopBlink();

  engine::Ref<engine::Camera> cameraMain;  ///< the main camera unless given
  engine::Ref<engine::Object> ReturnPosition;
  bool dragOnTouch = false;
  bool turnBack = false;  ///< goes home when let go
  bool turn_off = false;  ///< deaf to touches
  float speed = 10;       ///< of the way home and of `MoveTo`, in units a second
  engine::Vec3 offset{};  ///< from the finger, while dragged

  engine::Event<SpriteTouchHandler&> ObjTouchStart, ObjTouchUp, Returned;
  /// A `MoveTo` has arrived.
  engine::Event<> OnPosition;

 protected:
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDisable() override;

  /// It listens, and the touch began on it.
  bool IsTouchedBy(const engine::Gesture& gesture) const { return !turn_off && gesture.Picked(GetObject()); }
  /// What `cameraMain` shows under the pointer.
  engine::Vec2 PointerInWorld();

  engine::Routine TransformPosition;
  engine::Vec3 startPosition{};
  engine::Tween tween, blink;
  bool follow = false;  // being dragged
  engine::Ref<engine::Sprite> _renderer;
  engine::Vec3 startScale{1};
  float positionZ = 0;  // its depth while dragged, and at `ReturnPosition`

 private:
  engine::Routine FollowFinger();
};
