#pragma once

#include <vector>

#include "engine/audio/clip.h"
#include "framework/core/utils.h"
#include "game/carservice/wash/fan.h"
#include "game/carservice/wash/hose.h"
#include "game/carservice/wash/wipers.h"

namespace CarWashScene {

/// Runs the car wash: the car parks, four tools take their turns, and the next level is unlocked.
class CarWashController final : public engine::Component {
 public:
  ENGINE_MEMBER_ENUM(Stages, int, Start, MoveIn, Foam, WashCloth, Cleaner, Fan, End);

  static void Describe(engine::Fields<CarWashController>& fields);
  /// `Start` follows the last.
  static Stages GetNextEnumValueOf(Stages value) { return Qor::Utils::GetNextEnumValueOf(value); }

  Stages Stage() const { return stage; }

  void Init();
  /// Takes one step after `delay` seconds of real time. Calls add up, but none leads on from `End`.
  void StoryContinue(float delay);
  /// Begins the present stage.
  void Story();
  void StartHoseWashing();
  void StartWashcloth();
  void StartCleaner();
  void StartFan();
  void CarMoveAway() { FinishStage(); }

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;

  void FinishStage();
  void Advance();

  Stages stage = Stages::Start;
  engine::Ref<Car> car;
  engine::Ref<Hose> hose;
  engine::Ref<engine::Sprite> dirt;
  engine::Ref<engine::Object> dirt_2;
  engine::Ref<WashCloth> washCloth;
  engine::Ref<Cleaner> cleaner;
  engine::Ref<Fan> fan;
  std::vector<engine::Ref<engine::Object>> spotLights;
  engine::Clip music;
  engine::Tween story;
};

}  // namespace CarWashScene
