/*
 * Measures the finger's clips and keeps their lengths for the gestures, and starts or queues clips
 * on a skeleton. Init fills the shared lengths, so it has to run before a gesture creates its
 * tweens.
 */
#include "game/kit/finger_utils.h"

#include "engine/core/log.h"
#include "engine/core/run.h"
#include "game/kit/extensions.h"

using namespace engine;

namespace Qor_Tutorials {
namespace {

PerRun<FingerUtils::ClipLengths> lengths;

}  // namespace

// One clip is measured for each kind and stands for its variants: the length of Swipe_Up serves
// the swipes in every direction, and that of Twist_ClockWise serves both rotations.
void FingerUtils::Init(Ref<Rig> skeleton) {
  *lengths = {.SWIPE_ANIM_LEENGTH = GetAnimLength(skeleton, "Swipe_Up"),
              .TAP_ANIM_LENGTH = GetAnimLength(skeleton, "Tap"),
              .TAP_DOWN_ANIM_LENGTH = GetAnimLength(skeleton, "Tap_Down"),
              .TAP_UP_ANIM_LENGTH = GetAnimLength(skeleton, "Tap_Up"),
              .SHAKE_ANIM_LENGTH = GetAnimLength(skeleton, "Shake"),
              .ZOOM_ANIM_LENGTH = GetAnimLength(skeleton, "Zoom_In"),
              .DOUBLE_TAP_ANIM_LENGTH = GetAnimLength(skeleton, "Double_Tap"),
              .TWIST_ANIM_LENGTH = GetAnimLength(skeleton, "Twist_ClockWise"),
              .POINT_ANIM_LENGTH = GetAnimLength(skeleton, "Point_Up"),
              .WIPE_ANIM_LENGTH = GetAnimLength(skeleton, "Wipe")};
}

const FingerUtils::ClipLengths& FingerUtils::Lengths() { return *lengths; }

float FingerUtils::GetAnimLength(Ref<Rig> skeleton, std::string_view clip) {
  if (skeleton) return skeleton->ClipLength(clip);
  log::Error("Finger Manager Is Not Initialised. Call  \"FingerManager.Init()\" in the main thread once");
  return 0;
}

void FingerUtils::SetSkeletonAnimation(Ref<Rig> skeleton, std::string_view clip1, std::string_view clip2, bool delay,
                                       float delayFrom, float delayTo, bool loop) {
  if (!skeleton) return log::Info("SetAnimation: Anim is null");
  if (delay) {
    // The views may refer to text that is gone when the delay ends, so the callback owns copies.
    // It passes false for the delay, or it would postpone itself again without end.
    const auto later = [=, first = std::string(clip1), second = std::string(clip2)] {
      SetSkeletonAnimation(skeleton, first, second, false, 0, 0, loop);
    };
    tween::AfterRealTime(chance::Range(delayFrom, delayTo), {skeleton, later});
    return;
  }
  if (clip1.empty()) return;
  // Looping belongs to whichever clip comes last. With Tap_Down, Tap_Down_Idle and loop set, the
  // first plays once and the second repeats; with Tap_Down alone, that one repeats.
  skeleton->Play(clip1, loop && clip2.empty());
  if (!clip2.empty()) skeleton->Queue(clip2, loop);
}

Ref<Take> FingerUtils::SetAnimationAtRandomFrame(Rig& skeleton, int track, std::string_view clip, bool loop) {
  return Extensions::SetAnimationAtRandomFrame(skeleton, track, clip, loop);
}

}  // namespace Qor_Tutorials
