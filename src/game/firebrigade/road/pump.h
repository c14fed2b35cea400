#pragma once

#include "engine/animator/animator.h"
#include "engine/audio/clip.h"
#include "game/firebrigade/input_base.h"

/// The hand pump of a breakdown. Letting go of it, or sliding off it, starts a stroke, which its animator counts.
class Pump final : public InputBase {
 public:
  static void Describe(engine::Fields<Pump>& fields);

  void Init();
  /// 1 asks for a stroke, and 0 for no further one.
  void PlayAnimation(int n) { _animator->SetInt("num_anim", n); }
  void PlusCountPump();
  void PlaySound();

  void ButtonDown() { isActive = true; }
  void ButtonUp();
  bool ChackActive() const { return !isDeActive; }

  bool OnTouchDown(engine::Vec2 point) override;
  bool OnTouchUp(engine::Vec2 point) override;
  bool OnTouchMove(engine::Vec2 point) override;
  bool OnTouchExit(engine::Vec2 point) override;

 private:
  void OnWake() override { _animator = Get<engine::Animator>(); }

  engine::Ref<engine::Animator> _animator;
  bool isActive = false;  // a finger is on it
  bool isDeActive = false;
  int countPumpClick = 0;
  engine::Clip pump_SFX;
};
