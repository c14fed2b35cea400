#pragma once

#include "game/carservice/tools/sprite_touch_handler.h"

namespace engine {
class Particles;
}

/// A bolt as the close-up shows it in its hole, more or less far in.
class FakeScrew final : public engine::Component {
 public:
  static void Describe(engine::Fields<FakeScrew>& fields);

  float screwAmount = 1;  ///< 0 is out and 1 is in
  engine::Ref<engine::Object> head;

 private:
  void OnWake() override { OnFrame(); }
  void OnFrame() override;

  engine::Ref<engine::Object> rod;
  engine::Vec3 upPosition{}, downPosition{};  // the head's local position when out and when in
};

/// Plays an effect each time that its bolt appears.
class SetBoltEnable final : public engine::Component {
 public:
  static void Describe(engine::Fields<SetBoltEnable>& fields);

 private:
  void OnEnable() override;

  engine::Ref<engine::Particles> particle;
};

namespace TireService_2 {

/// A loose bolt on the tray, to be dragged to its own hole.
class Screw final : public SpriteTouchHandler {
 public:
  static void Describe(engine::Fields<Screw>& fields);

  /// Gives way to its model in the hole, and goes home unseen.
  void Deactivate();

  engine::Ref<FakeScrew> fakeScrew;
  engine::Ref<engine::Object> target;

 private:
  void OnWake() override;

  engine::Ref<engine::Object> rod;  // the first child unless given
};

}  // namespace TireService_2
