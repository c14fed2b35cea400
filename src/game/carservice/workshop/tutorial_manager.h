#pragma once

#include <optional>
#include <set>

#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/core/run.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Workshop {

class BrokenMotorManager;
class WaterOilManager;

ENGINE_ENUM(gameState, int, carRepairBrokenMotorFixButton, carRepairBrokenDetails, brokenMotorPipingAndCogwheel,
            brokenMotorPiping, brokenMotorCogwheel, brokenMotorBrokenDetails, brokenMotorNewDetails,
            brokenMotorWaterOil, carRepairNewDetails, piping, cogwheel, carMoveAway);

/// Shows the hint for the present step of the repair once the child has idled for `timeWait`.
class TutorialManager final : public engine::Component {
 public:
  static void Describe(engine::Fields<TutorialManager>& fields);

  static engine::Ref<TutorialManager> Instance() { return instance; }

  /// Hides the hint that shows, and starts the wait anew.
  void SetState(gameState next);
  gameState State() const { return state; }
  void SwitchOff();

  engine::Event<> ShowHelpPiping, HideHelpPiping;

 private:
  void OnWake() override;
  void OnFirstFrame() override;

  bool IsDueAtOnce() const;
  void PointWith(engine::Ref<engine::Object> finger);
  engine::Routine timer(engine::Ref<engine::Object> finger);
  void Show(engine::Ref<engine::Object> finger);
  void HelpLater(engine::Callback<> help);
  void ResetTween();

  static inline engine::StaticRef<TutorialManager> instance;

  engine::Ref<engine::Object> fingerCarRepairFixButtonTouch, fingerFixButtonCogwheelTouch, fingerCogwheelSwipe;
  float timeWait = 5;
  engine::Ref<WaterOilManager> waterOilManager;
  engine::Ref<BrokenMotorManager> brokenMotorManager;

  gameState state{};
  engine::Routine Timer;
  engine::Ref<engine::Object> currentObject;  // the finger that shows
  std::optional<engine::Tween> tween;         // stays after it has called, for as long as its help shows
  std::set<gameState> shown_at_once_;
};

}  // namespace Workshop
