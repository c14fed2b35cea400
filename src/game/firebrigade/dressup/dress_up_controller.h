#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/core/utils.h"
#include "services/audio/playing_sound.h"

class DressScript;
class NubbaController;

/// Tells the dress-up's story, and lets the pieces glow while the player does nothing. Its object also carries the
/// layout's `HintScript`.
class DressUpController final : public engine::Component {
 public:
  /// In the three numbered ones the character runs in, is dressed, and jumps to the pole.
  ENGINE_MEMBER_ENUM(Stages, int, Start, stage1, stage2, stage3, End);

  static void Describe(engine::Fields<DressUpController>& fields);
  /// Goes round from `End` to `Start`.
  static Stages GetNextEnumValueOf(Stages value) { return Qor::Utils::GetNextEnumValueOf(value); }

  void Init();
  Stages Stage() const { return stage; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  void Release();
  /// `delay` is in real time.
  void StoryContinue(float delay);
  void Story();
  /// A stage is done.
  void CallBackMethod();
  /// A piece has been put on.
  void CallBackMethod2();

  engine::Routine HighlightDressParts();

  engine::Ref<NubbaController> nubba;
  engine::Ref<engine::Object> positionStart, positionHold, positionTube;
  std::vector<engine::Ref<DressScript>> elements;
  float timeTillShow = 3;  // idle seconds before the pieces glow

  Stages stage = Stages::Start;
  float counter = 0;
  bool showing = false;
  Qor::PlayingSound alarm;
};
