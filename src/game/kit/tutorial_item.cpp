/*
 * Builds the steps that the tutorial hand plays and names their fields for content files. The
 * short constructors pass their arguments on to longer ones, and what they don't set keeps the
 * default from the class.
 */
#include "game/kit/tutorial_item.h"

using namespace engine;

namespace Tutorial {

// The sorting order comes before the layer here, but the fields are declared the other way round.
// Both are int, so swapped arguments compile without complaint.
TutorialItem::TutorialItem(FingerAnimations clip, int track, Vec3 start, Path path, bool loop, float time,
                           int sortingOrder, int layer, std::string sortingLayerName)
    : m_AnimationName(clip),
      m_TrackIndex(track),
      m_StartPosition(start),
      m_Path(std::move(path)),
      m_Loop(loop),
      m_Time(time),
      m_Layer(layer),
      m_SortingOrder(sortingOrder),
      m_SortingLayerName(std::move(sortingLayerName)) {}

// Here the start comes before the track. With no path, the step ends on its clip, and the time of
// 0 goes unused.
TutorialItem::TutorialItem(FingerAnimations clip, Vec3 start, int track, bool loop, int sortingOrder, int layer,
                           std::string sortingLayerName)
    : TutorialItem(clip, track, start, {}, loop, 0, sortingOrder, layer, std::move(sortingLayerName)) {}

// Track and layer stay 0, the sorting order 50 and the sorting layer "Default".
TutorialItem::TutorialItem(FingerAnimations clip, Vec3 start, Path path, bool loop, float time)
    : m_AnimationName(clip), m_StartPosition(start), m_Path(std::move(path)), m_Loop(loop), m_Time(time) {}

TutorialItem::TutorialItem(FingerAnimations clip, Vec3 start, Path path, float time)
    : TutorialItem(clip, start, std::move(path), true, time) {}

TutorialItem::TutorialItem(FingerAnimations clip, Vec3 start) : TutorialItem(clip, start, {}, true, 0) {}

void TutorialItem::Describe(Fields<TutorialItem>& fields) {
  fields.Add("m_AnimationName", &TutorialItem::m_AnimationName);
  fields.Add("m_TrackIndex", &TutorialItem::m_TrackIndex);
  fields.Add("m_StartPosition", &TutorialItem::m_StartPosition);
  fields.Add("m_Path", &TutorialItem::m_Path);
  fields.Add("m_Loop", &TutorialItem::m_Loop);
  fields.Add("m_Time", &TutorialItem::m_Time);
  fields.Add("m_Layer", &TutorialItem::m_Layer);
  fields.Add("m_SortingOrder", &TutorialItem::m_SortingOrder);
  fields.Add("m_SortingLayerName", &TutorialItem::m_SortingLayerName);
}

}  // namespace Tutorial
