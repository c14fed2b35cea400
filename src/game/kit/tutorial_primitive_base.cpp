/*
 * Runs one finger gesture as a tween. Play stops the previous run, attaches and shows the finger,
 * then lets the subclass choose the animation and build its tweens. Those pass through tParams or
 * WithLoops, which connect them to the step's options and listeners.
 */
#include "game/kit/tutorial_primitive_base.h"

using namespace engine;

namespace Qor_Tutorials {

void TutorialPrimitiveBase::Play() {
  // Comes before the finger check, so an old tween is stopped even when the finger is gone.
  Kill();
  if (!finger) return;
  if (holder) finger->GetObject().SetParent(holder);
  finger->Show();
  DefineAnimation();
  CreateTweens();
}

void TutorialPrimitiveBase::Kill() { tween.Kill(); }

void TutorialPrimitiveBase::Pause() {
  if (finger) finger->Pause();
}

void TutorialPrimitiveBase::Complete() {
  // The tween is killed and the listeners called by hand; those for the end of a pass are not
  // called here.
  Kill();
  onCompleteCallbacks();
}

Tween TutorialPrimitiveBase::tParams(const Tween& bare) {
  return WithLoops(bare)
      .OnStart(StartCallbacks(onStartCallbacks))
      .OnUpdate(this, &TutorialPrimitiveBase::Update)
      .OnWaypoint(WaypointCallbacks())
      .Ease(ease)
      .InRealTime(unscaledTime)
      .Delay(delay)
      .BySpeed(speedBased);
}

Tween TutorialPrimitiveBase::WithLoops(const Tween& bare) {
  return bare.Loops(loops, loopType)
      .OnPass(this, &TutorialPrimitiveBase::EndPass)
      .OnComplete(StartCallbacks(onCompleteCallbacks));
}

Tween TutorialPrimitiveBase::Timer(float seconds) const {
  return engine::tween::Value(0, 1, seconds, {finger, [](float) {}});
}

// The event is captured by reference, so listeners added after the tween was built are heard too.
Callback<> TutorialPrimitiveBase::StartCallbacks(const Event<>& callbacks) {
  return {this, [&callbacks] { callbacks(); }};
}

Callback<int> TutorialPrimitiveBase::WaypointCallbacks() {
  return {this, [this](int) { onWaypointChangeCallbacks(); }};
}

void TutorialPrimitiveBase::Update() {
  if (followed) finger->GetObject().SetPosition(followed->Position());
  onUpdateCallbacks();
}

void TutorialPrimitiveBase::EndPass() {
  OnPassEnded();
  onStepCompleteCallbacks();
}

}  // namespace Qor_Tutorials
