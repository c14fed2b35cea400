#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/rig/rig.h"
#include "engine/scene/component.h"

/// A customer who can sit in the car or walk about. Goes with the rig "carservice/car/driver".
class Driver final : public engine::Component {
 public:
  using Complete = engine::Callback<>;

  static void Describe(engine::Fields<Driver>& fields);

  void SadDriverInCar() { skeletonAnimationDriver->SetAttachment("Mouth", "Bad"); }
  void HappyDriverInCar() { skeletonAnimationDriver->SetAttachment("Mouth", "Close"); }
  /// True faces left.
  void TurnDriver(bool state) { skeletonAnimationDriver->flip_x = state; }
  void AssignRandomDriver();

  void HandWaving() { SetAnim("HandWaveShort", engine::Rig::kOnce); }
  void SetAnim(std::string_view name, bool loop) { skeletonAnimationDriver->Play(name, loop); }
  void AddAnim(std::string_view name, bool loop) { skeletonAnimationDriver->Queue(name, loop); }
  /// In seconds.
  float GetAnimLenght(std::string_view name) const { return skeletonAnimationDriver->ClipLength(name); }

  /// Goes to the x of `position` at `speed` units a second.
  void MoveDriver(bool moveRight, float speed, engine::Vec3 position, Complete complete,
                  std::string_view driverAnimation);

  /// Raised before the move's own callback.
  engine::Event<> DriverFinishedMoving;

 private:
  engine::Ref<engine::Rig> skeletonAnimationDriver;
};
