#pragma once

#include "game/carservice/car/detail_type.h"
#include "game/carservice/tools/sprite_touch_handler.h"

namespace engine {
class Collider;
}

/// One body part of the customer's car. It takes a drag only once it has been sent home or made ready.
/// No shipped scene places it.
class DetailsController final : public SpriteTouchHandler {
 public:
  static void Describe(engine::Fields<DetailsController>& fields);

  void TouchStart(engine::Gesture& gesture) override;
  void TouchUp(engine::Gesture& gesture) override;
  /// Only a broken part moves.
  void TurnBack() override;
  void HideObj(engine::Vec3 position);
  /// Puts it in its place on the car, wherever that stands now.
  void MakeReady(bool value);

  engine::Vec3 StartPosition() const { return startPosition; }
  engine::Ref<engine::Sprite> Ren() const { return ren; }
  engine::Ref<engine::Object> BrokenDetail() const { return brokenDetail; }

  engine::Ref<engine::Sprite> ren;
  engine::Event<DetailsController&> TouchUpEvent;
  engine::Event<DetailType> HoldItem, PutBackItem;
  DetailType type = DetailType::trunk;
  bool onCar = false;
  bool broken = false;

 private:
  void OnWake() override;
  engine::Vec3 ParentPosition() const;
  /// At rest the car's rig shows the part, and in the hand its own sprite does.
  void SetAtRest(bool at_rest);

  engine::Ref<engine::Object> brokenDetail;
  engine::Vec3 offset{};  // from its parent
  engine::Ref<engine::Collider> col;
  bool readyChangePosition = false;
};

/// The new body part under the finger.
/// No shipped scene places it.
class NewDetailController final : public SpriteTouchHandler {
 public:
  void StartDrag() { StartFollowFinger(); }
  void StopDrag() { StopFollowFinger(); }
  /// At once, and without its picture.
  void TurnBack() override;

  engine::Ref<engine::Sprite> Ren() const { return _renderer; }

  DetailType Type = DetailType::trunk;
};
