#pragma once

#include <memory>
#include <vector>

#include "engine/animator/animator.h"
#include "engine/core/run.h"
#include "game/kit/finger_tutorial.h"

/// Goes through the gestures in the scene "FingerDemo". A touch, or the mouse's second button, moves on to the next.
class Test final : public engine::Component {
 public:
  static void Describe(engine::Fields<Test>& fields);

 private:
  void OnWake() override;
  void Check();

  std::vector<engine::Ref<engine::Object>> array;   // the drag path; its first two also serve as spots
  std::vector<engine::Ref<engine::Object>> array2;  // where swipes start
  std::vector<engine::Ref<engine::Object>> array3;
  std::unique_ptr<Qor_Tutorials::FingerTutorial> finger;
};

/// A button that silences everything, the music too.
class TestBtn final : public engine::Component {
 public:
  static void Describe(engine::Fields<TestBtn>& fields);

  void Click();
};

/// Switches the animator of whichever of its kind last ran `Init`.
/// No shipped scene places it.
class InterfaceAnimationController final : public engine::Component {
 public:
  static void Describe(engine::Fields<InterfaceAnimationController>& fields);

  void Init() { *_animator = Get<engine::Animator>(); }
  void Enable(bool on) { (*_animator)->SetEnabled(on); }
  void PlayAnimation(int) {}

 private:
  /// Shared by all of its kind, for the whole run.
  static inline engine::PerRun<engine::Ref<engine::Animator>> _animator;
};
