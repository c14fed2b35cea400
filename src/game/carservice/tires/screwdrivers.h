#pragma once

#include <string>

#include "engine/animator/animator.h"
#include "game/carservice/tools/sprite_touch_handler.h"
#include "services/audio/playing_sound.h"

/// Lets an animator's clip tell a `Screwdriver` when its motor runs.
/// No shipped scene places it.
class ScrewdriverHelper final : public engine::Component {
 public:
  static void Describe(engine::Fields<ScrewdriverHelper>& fields);

  void Working() { WorkingEvent(); }
  void StopWorking() { StopWorkingEvent(); }

  engine::Event<> WorkingEvent, StopWorkingEvent;
};

/// A power tool that flies to a bolt and works for as long as its clip says.
/// No shipped scene places it.
class Screwdriver final : public engine::Component {
 public:
  static void Describe(engine::Fields<Screwdriver>& fields);

  /// Whether it can be dragged.
  void Switch(bool on);
  void SetWorkingState(const std::string& state) { screw = state == "screw"; }
  void Working(engine::Ref<engine::Object> bolt);
  void StopWork();

  engine::Event<> ScrewedBolt;

 private:
  void OnEnable() override;

  void StartMotor();
  void FinishBolt();

  engine::Ref<SpriteTouchHandler> handler;
  float speed = 10;  // units a second
  engine::Ref<engine::Animator> anim;
  engine::Ref<ScrewdriverHelper> screwdriverHelper;
  Qor::PlayingSound _screwdriverSound;
  bool screw = false;
};

/// A power tool that the player brings to a bolt and holds there.
/// No shipped scene places it.
class Screwdriver_2 final : public engine::Component {
 public:
  static void Describe(engine::Fields<Screwdriver_2>& fields);

  void StartWorking(engine::Ref<engine::Object> bolt);
  /// Stops the motor and goes home, deaf on the way.
  void Finished();
  void ResetTimer() { timer.Kill(); }

  engine::Event<> ScrewedBolt;

 private:
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void OnPress(SpriteTouchHandler&) { press = true; }
  void OnRelease(SpriteTouchHandler&);
  void OnReturned(SpriteTouchHandler&);
  void StartVibration();
  void StopVibration();
  void FinishBolt();

  engine::Ref<SpriteTouchHandler> handler;
  float TimeFinished = 0;  // seconds for a bolt; 2 unless positive
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::Object> screwdriverHelper;  // its tip
  Qor::PlayingSound _screwdriverSound;
  bool working = false, vibration = false, press = false;
  engine::Tween timer, tempTween;
  engine::Ref<engine::Object> tempBolt;
  float offset = 0;  // its height above its tip
};
