#pragma once

#include <memory>
#include <vector>

#include "game/kit/gesture_steps.h"

namespace Qor_Tutorials {

/// Gestures that one hint finger acts out in turn. It takes its finger when it is made, and gives it back when it ends
/// or is destroyed. Once the finger has died with its scene, every call is harmless.
///
///     auto hint = std::make_shared<FingerTutorial>(Clean(point).SetLoops(3));
///     hint->Play();
///
/// With only one step it ends by `Stop`, so that its own loops and `OnComplete` count for nothing.
class FingerTutorial final : public engine::Tracked {
 public:
  using Steps = std::vector<std::shared_ptr<TutorialPrimitiveBase>>;

  /// There must be at least one.
  explicit FingerTutorial(Steps steps);
  template <std::derived_from<TutorialPrimitiveBase>... Step>
  explicit FingerTutorial(const Step&... steps) : FingerTutorial(Steps{std::make_shared<Step>(steps)...}) {}
  FingerTutorial(const FingerTutorial&) = delete;
  ~FingerTutorial() override;

  /// From the first step, for as many passes as are left.
  void Play();
  void Stop();

  // These four do nothing before the first `Play`.
  /// The update callback is still called every frame.
  void Hide();
  /// Plays the present step from its start.
  void Show();
  void Pause();
  void NextStep();

  FingerTutorial& OnComplete(engine::Callback<> callback);
  FingerTutorial& OnUpdate(engine::Callback<> callback);
  /// Never called; a step has its own.
  FingerTutorial& OnStepComplete(const engine::Callback<>&) { return *this; }
  FingerTutorial& SetLoops(int passes);

  bool IsPlaying() const { return isPlaying && finger; }

 private:
  void LinkSteps();
  void PlayStep(TutorialPrimitiveBase& step);
  void OnStepEnded(std::size_t index);
  void AddLoop();
  void Complete();
  void ReleaseFinger();

  engine::Event<> OnCompleteCallbacks;
  int loops = 1;
  engine::Ref<Finger> finger;
  engine::Ref<TutorialPrimitiveBase> activePrimitive, firstPrimitive, lastPrimitive;
  bool isPlaying = false;
  engine::Tween hideFingerTween;
  engine::Callback<> onUpdateCallback;
  Steps primitiveList;

  bool holds_finger_ = true;
  bool stopping_ = false;
};

}  // namespace Qor_Tutorials
