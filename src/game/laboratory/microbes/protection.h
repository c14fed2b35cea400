#pragma once

#include <vector>

#include "engine/core/run.h"
#include "engine/input/gestures.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/laboratory/buffer.h"

class Blaster;
class GoodMicrobeController;

namespace Deepmora {

class BadMicrobeController;
class PhisicsBacteria;

/// The first microbe game. The child shoots bad microbes and feeds their cakes to the good one until the power bar is
/// full; in the second mode the good microbe, steered by taps, eats a swarm of bacteria. It cannot be lost.
class MicroscopeMicrobiologist final : public engine::Component {
 public:
  static inline engine::StaticRef<MicroscopeMicrobiologist> Instance;

  static void Describe(engine::Fields<MicroscopeMicrobiologist>& fields);

  /// The second mode begins.
  static engine::Event<>& OnCompleted();
  /// The second mode has lasted long enough, and ends by itself.
  static engine::Event<>& TimeIsOver();

  void Init() {}
  void FeedMicrobe(engine::Ref<engine::Object> tortik);
  /// A bad microbe has reached the good one.
  void MicrobeAttak();
  /// That bacterium is being eaten.
  void ConsumeMicrobe(engine::Ref<engine::Object> microbe);
  /// Opens the popup that leads to the second mode.
  void NextMod();

  /// `loops` bad microbes, one after another; -1 for no end.
  void Generation(int loops);
  void GenerationSecondMode();
  /// One slow microbe, and no more until its cake has been fed.
  void Tutorial();

  /// Gone once the bar is full.
  engine::Ref<engine::Object> GetCakes() const { return cakes; }
  bool SecondModActive() const { return secondModeActive; }

 private:
  void OnWake() override { Instance.Claim(this); }
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnTouchStart(engine::Gesture& gesture);

  engine::Vec3 AnySpawnPoint() const;
  void Digest(engine::Ref<engine::Object> cake);
  void Grow(float step);
  void CheckPower();
  void LeaveFirstMode();
  void EnterSecondMode();
  void CountEaten();
  engine::Routine Finale();

  engine::Ref<Blaster> laser;
  std::vector<engine::Ref<engine::Object>> setGenerationPoints;  // the tutorial microbe comes from the second
  engine::Ref<GoodMicrobeController> goodMicrobe;
  engine::Ref<engine::ui::Image> powerIndicator;
  engine::Ref<BadMicrobeController> prefabMicrobe;
  engine::Ref<PhisicsBacteria> prefabPhisicMicrobe;
  engine::Ref<engine::Object> cakes;
  float timeAutoFinish = 65;  // seconds from the popup's button

  EnumeratorsType::GameMode gameMode = EnumeratorsType::GameMode::easy;
  float intervalGen = 2;  // seconds between bad microbes
  float speed = 10;       // seconds of a bad microbe's way
  engine::Tween generation, autoFinish;
  bool fisrstClick = false;
  bool powerIsFull = false;
  bool secondModeActive = false;
  int countPhisicPicrobes = 0;
  int countMicrobesIsDed = 0;
  engine::Ref<engine::Object> food;  // the bacterium eaten last
};

}  // namespace Deepmora
