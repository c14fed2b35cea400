#pragma once

#include "engine/core/enum.h"
#include "game/carservice/tools/sprite_touch_handler.h"

/// A hint finger, unseen until `On`. It can guard a tool, which then answers touches only while the hint shows.
class FingerSwipe final : public engine::Component {
 public:
  /// One way again and again, pulsing on one point, or there and back.
  ENGINE_MEMBER_ENUM(State, int, swipe, touch, swipe_2);

  static void Describe(engine::Fields<FingerSwipe>& fields);

  void On();
  void Off();
  void SetTarget(engine::Ref<engine::Object> target) { targetPositionSwipe = target; }
  void SetStartPosition(engine::Ref<engine::Object> start);
  /// Whether some camera shows it.
  bool FingerState() const { return image && image->IsRunning() && image->IsInView(); }
  engine::Ref<SpriteTouchHandler> TouchHandler() const { return touchHandler; }

 private:
  void OnWake() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void FindOwnParts();
  void Show(bool shown);
  /// True when it was there already.
  bool StepTowards(const engine::Object& place);

  engine::Ref<SpriteTouchHandler> touchHandler;
  engine::Ref<engine::Object> finger;  // the first child unless given
  State state = State::swipe;
  engine::Ref<engine::Object> startPosition, targetPositionSwipe;
  float speed = 3;  // units a second
  engine::Ref<engine::Object> targetPositionTouch;
  engine::Vec3 startFingerScale{1};
  bool moveToTarget = true;
  engine::Ref<engine::Sprite> image;  // the finger's own unless given
};
