#pragma once

#include <vector>

#include "engine/core/run.h"
#include "engine/input/gestures.h"
#include "engine/rig/rig.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

/// The good microbe in its suit, which keeps to the left and moves only up and down.
class MainMicrobe final : public engine::Component {
 public:
  static void Describe(engine::Fields<MainMicrobe>& fields);

  /// With `isBe` it says "yuck" afterwards.
  void Eats(bool isBe);
  void MoveTo(float yPosition);

  engine::Vec2 GetHeadCenter() const { return centerHead->XY(); }
  engine::Rig& GEtAnimations() const { return *microbe; }

 private:
  void OnFirstFrame() override;
  void OnClipEnd(const engine::Take& take);

  engine::Ref<engine::Rig> microbe;
  engine::Ref<engine::Object> centerHead;
};

namespace Deepmora {

/// Swims along its lane from right to left, and is eaten if it meets the main microbe.
class MicrobeForMiniGame4 final : public engine::Component {
 public:
  static void Describe(engine::Fields<MicrobeForMiniGame4>& fields);

  /// `speed` is the seconds of the whole way.
  void Activate(float speed, engine::Ref<engine::Object> mainMicrobe, int numberMicrobe);
  /// Flees from the screen.
  void OnEnd();

  /// From 1 to 5.
  int Kind() const { return number; }

 private:
  void OnEnable() override;
  void OnFrame() override;

  engine::Ref<engine::Rig> animationBody, animationEye;

  engine::Tween moving;
  engine::Ref<engine::Object> mainMicrobeTR;
  int number = 0;
  bool start = false;  // it can still be eaten
};

/// The second microbe game: the child steers the main microbe into the kind that the photo shows, until the bar is
/// full. Two marks on the bar change that kind, and a mistake never takes the bar back over one.
class MicrobeAtakPlayground final : public engine::Component {
 public:
  static inline engine::StaticRef<MicrobeAtakPlayground> Instance;

  static void Describe(engine::Fields<MicrobeAtakPlayground>& fields);
  static engine::Event<>& OnEnd();
  /// Both ends are included.
  static bool ValueInTheInterval(float a, float b, float value) { return a <= value && value <= b; }

  /// `value` is what a microbe of the wanted kind adds to the bar.
  void ConsumeMicrobe(engine::Ref<engine::Object> microba, int number, float value);
  /// Shows that kind as the wanted one, or with 0 the next.
  void ChangeMicrobe(int number);
  /// Spawns `countLoops` microbes, -1 for no end, in any lane. Without `randomLines` all are of the kind `numberLine`.
  void Generic(int countLoops, bool randomLines, int numberLine);
  /// Sends a wanted microbe and another, again and again until the bar has risen.
  void TutorialActivate();
  void End();

  void OnTouchDown(engine::Gesture& gesture);
  /// Swipes mean nothing here: the held finger steers.
  void On_Swipe(engine::Gesture& /*gesture*/) {}
  /// Steering by taps on the microbes, for a scene that binds it.
  void OnTouchStart(engine::Gesture& gesture);

 private:
  void OnWake() override { Instance.Claim(this); }
  void OnEnable() override;
  void OnFirstFrame() override;

  void StartPlay();
  void Spawn(const engine::Object& lane, int kind);
  void Reward(float value);
  void Punish();
  void PresentPhoto();
  engine::Routine Graduate();

  std::vector<engine::Ref<engine::Object>> lines;  // where the lanes begin, from the top down; four at least
  engine::Ref<engine::Object> pointFoto;           // of its natural size at scale 60
  engine::Ref<engine::Object> pointInfoCarte;      // where the photo rests
  engine::Ref<MicrobeForMiniGame4> prefabMicroe;
  float speed = 0;  // seconds of a microbe's way
  engine::Ref<MainMicrobe> mainMicrobe;
  engine::Ref<engine::Rig> microbeOfFoto, eyeOfFoto;
  engine::Ref<engine::ui::Image> indicator;
  int curentLine = 1;  // in which the main microbe starts
  float yMinPlacePos = -2.5f;
  float yMaxPlacePos = 3;

  engine::Tween generation;
  int selectNumMicrobe = 0;  // the wanted kind
  float currentPosition = 0;
  bool control = false;
  bool finish = false;
};

}  // namespace Deepmora
