#pragma once

#include <string_view>

#include "engine/rig/rig.h"
#include "engine/tween/tween.h"
#include "framework/core/utils.h"

namespace Qor_Tutorials {

class FingerUtils {
 public:
  /// Stands for "endless", in seconds or passes.
  static constexpr float kInfinity = 1000;

  /// In seconds.
  struct ClipLengths {
    float SWIPE_ANIM_LEENGTH = 0;
    float TAP_ANIM_LENGTH = 0;
    float TAP_DOWN_ANIM_LENGTH = 0;
    float TAP_UP_ANIM_LENGTH = 0;
    float SHAKE_ANIM_LENGTH = 0;
    float ZOOM_ANIM_LENGTH = 0;
    float DOUBLE_TAP_ANIM_LENGTH = 0;
    float TWIST_ANIM_LENGTH = 0;
    float POINT_ANIM_LENGTH = 0;
    float WIPE_ANIM_LENGTH = 0;
  };

  /// Measures the `Lengths`.
  static void Init(engine::Ref<engine::Rig> skeleton);
  static const ClipLengths& Lengths();
  /// 0, and an error in the log, without a skeleton.
  static float GetAnimLength(engine::Ref<engine::Rig> skeleton, std::string_view clip);

  /// `clip2` may be empty. With `delay` it all happens after a random span of real time.
  static void SetSkeletonAnimation(engine::Ref<engine::Rig> skeleton, std::string_view clip1, std::string_view clip2,
                                   bool delay = false, float delayFrom = 0, float delayTo = 0, bool loop = false);
  static engine::Ref<engine::Take> SetAnimationAtRandomFrame(engine::Rig& skeleton, int track, std::string_view clip,
                                                             bool loop);

  static void KillAndClear(const engine::Tween& tween) { tween.Kill(); }
  /// Unlike a tween, a sequence is completed.
  static void KillAndClear(const engine::Sequence& sequence) { sequence.Complete(); }

  template <class List>
  static List Shuffle(List list) {
    Qor::Utils::ShuffleThis(list);
    return list;
  }
};

}  // namespace Qor_Tutorials
