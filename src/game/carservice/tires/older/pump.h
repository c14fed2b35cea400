#pragma once

#include "engine/rig/rig.h"
#include "game/carservice/tires/older/manometer.h"
#include "game/carservice/tools/sprite_touch_handler.h"

namespace TireService {

/// A hand pump that is dragged to a wheel and then tapped. The scene needs a `TutorialManager`.
class Pump final : public SpriteTouchHandler {
 public:
  ENGINE_MEMBER_ENUM(pumpState, int, drag, touch);

  static void Describe(engine::Fields<Pump>& fields);

  engine::Ref<::Manometer> Manometer() const { return manometer; }
  bool On() const { return on; }
  void SetOn(bool usable) { on = usable; }

  void TouchStart(engine::Gesture& gesture) override;
  void TouchUp(engine::Gesture& gesture) override;
  /// Shows the marker near which it is to be dropped.
  void SetPumpPositionToPumping(engine::Ref<engine::Object> position);
  void Reset();

  engine::Event<> PumpOnPosition, FirstPush;

 private:
  void OnFirstFrame() override;

  void Drop();
  void Settle();
  void Push();
  void OnEndAnim(const engine::Take& take);
  /// Its own way home: at an even pace, and raising nothing.
  void SlideHome();

  engine::Ref<engine::Rig> pump;
  engine::Ref<::Manometer> manometer;
  engine::Vec3 front{}, back{};  // where it stands at each wheel
  bool on = false;
  bool ready = true;  // no stroke is under way
  bool firstPush = true;
  pumpState state = pumpState::drag;
  engine::Ref<engine::Object> pumpPositionToPumping;
  engine::Sequence seq;  // the way home
};

}  // namespace TireService
