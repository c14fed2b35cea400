#pragma once

#include <vector>

#include "engine/core/enum.h"
#include "game/carservice/tools/sprite_touch_handler.h"

namespace engine {
class Animator;
class Particles;
}  // namespace engine

ENGINE_ENUM(PipingType, int, pipe, triangle, angle, start_end, cross);

/// One piece of a board. It is authored the right way round, at 0, 90, 180 or 270 degrees, and turns itself a quarter
/// on when first shown. A straight one is also right half a turn on, unless it is authored at 270.
class PipingInfo final : public engine::Component {
 public:
  static void Describe(engine::Fields<PipingInfo>& fields) { fields.Required("type", &PipingInfo::type); }

  PipingType Type() const { return type; }
  engine::Ref<engine::Sprite> Ren() const { return Get<engine::Sprite>(); }
  void SetSprite(const engine::Picture& picture) { Ren()->picture = picture; }

  bool IsRightAt(engine::Vec3 angles) const;
  void ChangeStartRotation();

  bool rightPosition = false;

 private:
  void OnFirstFrame() override;

  PipingType type = PipingType::pipe;
  std::vector<engine::Quat> rightPositionList;
};

/// Turns its piece by a quarter at each tap, until that is right.
class PipingController final : public SpriteTouchHandler {
 public:
  void TouchUp(engine::Gesture& gesture) override;
  void Rotation();
  /// Turns a quarter and back.
  void Cancel();

  bool RightPosition() const { return rightPosition; }

  bool Enable = false;
  /// A turn has begun, and the piece has been judged on where that ends.
  engine::Event<> PressPiping;

 private:
  void OnFirstFrame() override;
  engine::Vec3 AQuarterOn() const;

  engine::Ref<PipingInfo> pipingInfo;
  engine::Tween tween;
  bool rightPosition = false;
};

/// The root of a board.
class LevelInfo final : public engine::Component {
 public:
  static void Describe(engine::Fields<LevelInfo>& fields);

  int levelNumber = 0;
  engine::Picture fon;
  engine::Vec3 levelPosition{}, lampPosition{};  ///< both in the world
  float lampAnglePosition = 0;
  std::vector<engine::Ref<PipingInfo>> pipingInfoList;
  std::vector<engine::Ref<PipingController>> pipingListControllers;
};

class Lamp final : public engine::Component {
 public:
  static void Describe(engine::Fields<Lamp>& fields);

  void TurnOn();
  void TurnOff();
  void SetLampPosition(engine::Vec3 position, float angle);

 private:
  engine::Ref<engine::Object> lampTransform;
  engine::Ref<engine::Particles> spark;
  engine::Ref<engine::Animator> lampAnimator;
};
