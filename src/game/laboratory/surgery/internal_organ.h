#pragma once

#include <vector>

#include "engine/input/gestures.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "game/kit/outline.h"

/// A hole in an organ, which only one patch fits.
class HoleOfOrgane final : public engine::Component {
 public:
  static void Describe(engine::Fields<HoleOfOrgane>& fields);

  int Number() const { return numberPatch; }

 private:
  int numberPatch = 0;
};

namespace Deepmora {

/// An organ under the scanner. Its first two children are its holes, and are hidden; a rig beside it is its face.
class InternalOrgan final : public engine::Component {
 public:
  static void Describe(engine::Fields<InternalOrgan>& fields);

  /// Shows one of its holes, and blinks until it is tapped.
  engine::Ref<HoleOfOrgane> Activate();
  void DeactivateMarker();
  void CheerUp();

  void isSelect(bool waiting) { isSelection = waiting; }
  int SortLayerOrgan() const { return sprite->order; }
  void SetSortLayerOrgan(int order) { sprite->order = order; }

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnTouchStart(engine::Gesture& gesture);
  int ChooseHole() const;
  void Blink();

  engine::Vec2 zoomPositons;      // where the whole group goes to bring this one into view
  bool m_HasUniqueHoles = false;  // it never takes the hole that the last organ with its id took
  int m_OrganId = -1;

  engine::Ref<Outline> outline;
  engine::Ref<engine::Sprite> sprite;
  engine::Ref<engine::Collider> m_Collider;
  std::vector<engine::Ref<engine::Object>> hole;
  engine::Ref<engine::Object> SelectHole;
  engine::Tween tweenOutline;
  bool isSelection = false;
};

}  // namespace Deepmora
