#pragma once

#include <string>
#include <vector>

#include "engine/content/fields.h"

namespace Tutorial {

/// Each but `None` is the name of a clip.
ENGINE_ENUM(FingerAnimations, int, None, Clean, Double_Tap, Idle, Point_Down, Point_Left, Point_Right, Point_Up, Shake,
            Swipe_Down, Swipe_Down_Stationary, Swipe_Left, Swipe_Left_Stationary, Swipe_Right, Swipe_Right_Stationary,
            Swipe_Up, Swipe_Up_Stationary, Tap, Tap_Down, Tap_Down_Idle, Tap_Scaling, Tap_Up, Twist_ClockWise,
            Twist_CounterClockWise, Wipe, Zoom_In, Zoom_Out);

/// One step of the hand tutorial. It ends with its path, or without one after a pass of its clip.
struct TutorialItem {
  using Path = std::vector<engine::Vec3>;

  TutorialItem() = default;
  TutorialItem(FingerAnimations clip, int track, engine::Vec3 start, Path path, bool loop, float time, int sortingOrder,
               int layer, std::string sortingLayerName);
  TutorialItem(FingerAnimations clip, engine::Vec3 start, int track, bool loop, int sortingOrder, int layer,
               std::string sortingLayerName);
  TutorialItem(FingerAnimations clip, engine::Vec3 start, Path path, bool loop, float time);
  // These two loop.
  TutorialItem(FingerAnimations clip, engine::Vec3 start, Path path, float time);
  TutorialItem(FingerAnimations clip, engine::Vec3 start);

  static void Describe(engine::Fields<TutorialItem>& fields);

  void SetStartPosition(engine::Vec3 position) { m_StartPosition = position; }

  FingerAnimations m_AnimationName = FingerAnimations::None;
  int m_TrackIndex = 0;
  engine::Vec3 m_StartPosition{0};  ///< in the world, like the path
  Path m_Path;
  bool m_Loop = false;
  float m_Time = 1;  ///< seconds for the path
  int m_Layer = 0;
  int m_SortingOrder = 50;
  std::string m_SortingLayerName = "Default";
};

}  // namespace Tutorial
