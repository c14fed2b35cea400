#pragma once

#include <string_view>

#include "engine/rig/rig.h"

namespace Qor_Tutorials {

/// Each but `None` is the name of a clip.
ENGINE_ENUM(FingerAnimations, int, Tap_Down, Tap, Tap_Up, Tap_Down_Idle, Idle, Zoom_In, Zoom_Out, Double_Tap,
            Tap_Scaling, Point_Up, Point_Down, Point_Left, Point_Right, Swipe_Up, Swipe_Down, Swipe_Left, Swipe_Right,
            Swipe_Up_Stationary, Swipe_Down_Stationary, Swipe_Left_Stationary, Swipe_Right_Stationary, Twist_ClockWise,
            Twist_AntiClockWise, Shake, Clean, Wipe, None);

ENGINE_ENUM(Directions, int, Up, Down, Left, Right);

/// A hint hand, with its fingertip on the object. `FingerManager` hands them out.
class Finger final : public engine::Component {
 public:
  static void Describe(engine::Fields<Finger>& fields);

  bool isAvaliable() const { return avaliable; }
  void Ocupy() { avaliable = false; }
  /// Hides it, and lets it be handed out again.
  void Release();

  void Show() { GetObject().SetActive(true); }
  void Hide() { GetObject().SetActive(false); }
  void Pause() { skeleton->speed = 0; }
  void Resume() { skeleton->speed = 1; }

  /// The second clip, if there is one, follows the first. Only the last one loops.
  void SetAnimation(FingerAnimations anim, FingerAnimations anim2, bool loop);
  void SetAnimation(std::string_view anim, std::string_view anim2, bool loop);

  engine::Ref<engine::Rig> skeleton;

 private:
  bool avaliable = true;
};

}  // namespace Qor_Tutorials
