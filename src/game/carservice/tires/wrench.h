#pragma once

#include "game/carservice/tires/screws.h"
#include "game/carservice/tools/finger_circular.h"
#include "game/kit/indicator.h"

namespace TireService_2 {

/// Turns one bolt and is then gone. The finger goes clockwise round the bolt, from its right nearly to its top.
class Wrench final : public engine::Component {
 public:
  static void Describe(engine::Fields<Wrench>& fields);

  /// Does the rest of the turn by itself.
  void FinishRotation();
  void DeactivateHelper();
  void SetIndicatorValue() { indicator->value = 1 - rotation / 360; }

  // To be set before its first frame.
  engine::Ref<engine::Camera> currentCamera;
  engine::Ref<FakeScrew> screw;
  bool unscrewing = false;
  engine::Ref<Indicator> indicator;

  engine::Event<> boltScrewed;

 private:
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnFrame() override { GetObject().SetPosition(screw->head->Position()); }
  void OnDestroy() override;

  engine::Routine ShowHelperDelayed(float seconds);
  bool IsTurnedBy(const engine::Gesture& gesture) const { return !finished && gesture.Picked(GetObject()); }
  /// About the bolt: 180 to its right, 90 below it, 0 to its left and -90 above it.
  float FingerAngle(const engine::Gesture& gesture) const;
  void OnDragStart(engine::Gesture& gesture);
  void OnDrag(engine::Gesture& gesture);
  void OnDragEnd(engine::Gesture& gesture);
  void Leave();

  float rotation = 0;  // degrees left of a whole turn; 0 before the first drag
  engine::Vec3 startingRotation{};
  engine::Ref<FingerCircular> helper;
  float startTouchRotation = 0;
  bool finished = false;
  engine::Routine helperCoroutine;
};

}  // namespace TireService_2
