#pragma once

#include <vector>

#include "engine/animator/animator.h"
#include "engine/audio/speaker.h"
#include "engine/tween/tween.h"
#include "game/firebrigade/fire/window.h"
#include "services/audio/playing_sound.h"

/// The truck at the fire. Its ladder is three segments, each of which slides along the x axis of the one before.
class FireCar final : public engine::Component {
 public:
  static void Describe(engine::Fields<FireCar>& fields);

  void Init();
  /// Drives until its ladder's foot is under `x`, turned round where its front would otherwise leave the screen.
  void DriveUnder(float x);
  /// Takes the truck out of its animator's hands once it has driven in.
  void Process();
  /// Runs the ladder out to that window and brings its animal down.
  void LadderActivate(engine::Ref<Window> window);
  /// Lowers the ladder and drives aside.
  void EndAnimationCar();

 private:
  /// Slides that segment towards `reach` for as long as its tip has not come to the window.
  engine::Tween Slide(int segment, float reach);
  void DescentDown(engine::Ref<Window> window);
  void HopOff(engine::Ref<Window> window);
  void EndRescue(engine::Ref<Window> window);
  void ResetLadder();
  /// 1 facing right, -1 facing left.
  float Facing() const { return GetObject().LocalScale().x < 0 ? -1.f : 1.f; }

  engine::Ref<engine::Animator> _animator;
  bool animetionEnd = false;  // set by the animator
  std::vector<engine::Ref<engine::Object>> ladders;
  engine::Ref<engine::Object> ladderPos_y;  // its foot and pivot
  engine::Ref<engine::Speaker> ladder;

  engine::Tween tween;
  float pos = 0;               // the world height for the tip
  int countSegmentActive = 1;  // how many run out; at 0 or below the first one draws in
  Qor::PlayingSound ladderSound;
};
