/*
 * Runs gesture steps in turn on one borrowed finger. A step reports its end to OnStepEnded, which
 * starts the next step, begins another pass or finishes the tutorial. The finger is taken in the
 * constructor and goes back through ReleaseFinger, whether the tutorial completes, is stopped or
 * is destroyed.
 */
#include "game/kit/finger_tutorial.h"

#include "game/kit/finger_manager.h"

using namespace engine;

namespace Qor_Tutorials {

FingerTutorial::FingerTutorial(Steps steps) : primitiveList(std::move(steps)) {
  // An empty list throws here, before a finger has been taken that nobody would give back.
  firstPrimitive = primitiveList.at(0).get();
  lastPrimitive = primitiveList.back().get();
  finger = FingerManager::GetAvaliableFinger();
  LinkSteps();
}

FingerTutorial::~FingerTutorial() {
  // The flag is true from construction on, so a tutorial that was never played returns its finger
  // too.
  if (holds_finger_) Stop();
}

void FingerTutorial::LinkSteps() {
  for (std::size_t i = 0; i < primitiveList.size(); ++i) {
    primitiveList[i]->SetFinger(finger);
    primitiveList[i]->onCompleteCallbacks += {this, [this, i] { OnStepEnded(i); }};
  }
}

void FingerTutorial::Play() {
  hideFingerTween.Kill();
  if (activePrimitive) activePrimitive->Kill();
  PlayStep(*firstPrimitive);
  if (finger) finger->Resume();
  isPlaying = true;
}

void FingerTutorial::Stop() {
  stopping_ = true;  // killing a `DragNDrop` completes it, which must start no other step
  hideFingerTween.Kill();
  for (const auto& step : primitiveList) step->Kill();
  stopping_ = false;
  ReleaseFinger();
}

void FingerTutorial::Hide() {
  if (!activePrimitive || !finger) return;
  finger->Hide();
  activePrimitive->Kill();
  hideFingerTween.Kill();
  // The step has just been killed, so an endless tween that moves nothing takes over calling the
  // update callback.
  hideFingerTween = tween::Start(finger, FingerUtils::kInfinity).Loops(Tween::kForever).OnUpdate(this, [this] {
    onUpdateCallback();
  });
  isPlaying = false;
}

void FingerTutorial::Show() {
  if (!activePrimitive) return;
  hideFingerTween.Kill();
  PlayStep(*activePrimitive);
  isPlaying = true;
}

void FingerTutorial::Pause() {
  if (!activePrimitive) return;
  hideFingerTween.Kill();
  activePrimitive->Pause();
  isPlaying = false;
}

void FingerTutorial::NextStep() {
  if (!activePrimitive) return;
  hideFingerTween.Kill();
  activePrimitive->Complete();
}

FingerTutorial& FingerTutorial::OnComplete(Callback<> callback) {
  OnCompleteCallbacks += std::move(callback);
  return *this;
}

FingerTutorial& FingerTutorial::OnUpdate(Callback<> callback) {
  // The steps raise the callback while they run, and the stored one serves Hide. The move must
  // follow the loop, which still reads the callback. A second call adds to the steps' callbacks
  // but replaces the stored one.
  for (const auto& step : primitiveList) step->onUpdateCallbacks += callback;
  onUpdateCallback = std::move(callback);
  return *this;
}

FingerTutorial& FingerTutorial::SetLoops(int passes) {
  loops = passes;
  return *this;
}

void FingerTutorial::PlayStep(TutorialPrimitiveBase& step) {
  activePrimitive = &step;
  holds_finger_ = true;
  step.Play();
}

void FingerTutorial::OnStepEnded(std::size_t index) {
  if (stopping_) return;
  if (firstPrimitive == lastPrimitive) {
    Stop();
  } else if (index + 1 < primitiveList.size()) {
    PlayStep(*primitiveList[index + 1]);
  } else {
    AddLoop();
  }
}

void FingerTutorial::AddLoop() {
  // With loops at 3, the first two passes leave 2 and 1 and start another; the third leaves 0 and
  // finishes. A count of 0 still plays one pass.
  if (--loops >= 1) return PlayStep(*firstPrimitive);
  activePrimitive->Kill();
  Complete();
}

void FingerTutorial::Complete() {
  hideFingerTween.Kill();
  ReleaseFinger();
  OnCompleteCallbacks();  // last, since a listener may destroy the tutorial
}

/// Only once, since the finger may be another's by the second time.
void FingerTutorial::ReleaseFinger() {
  if (std::exchange(holds_finger_, false) && finger) finger->Release();
  isPlaying = false;
}

}  // namespace Qor_Tutorials
