#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/actions.h"
#include "game/carservice/tires/wrench.h"
#include "game/carservice/tools/blinking.h"
#include "game/carservice/tools/help_image_manager.h"

/// The close-up's work on one wheel: loose bolts go to their holes, and a wrench visits one bolt after another.
///
/// Each bolt is there three times, in the same order: on the car, loose on the tray under the same name, and as a
/// model.
class ScrewManager final : public engine::Component {
 public:
  /// `bolts` is the stage in which they are dragged to their holes.
  ENGINE_MEMBER_ENUM(GameState, int, screw, unscrew, bolts);
  using Objects = std::vector<engine::Ref<engine::Object>>;

  static void Describe(engine::Fields<ScrewManager>& fields);

  /// `state` names a `GameState`. With no `car_bolts` it goes on with those it has.
  void StartWork(const Objects& car_bolts, std::string_view tool, std::string_view state);
  void SetWorkingState(std::string_view state);
  void SpawnWrench(FakeScrew& target, std::string_view mode);
  void Wrench_boltScrewed();
  void ScrewHandler(SpriteTouchHandler& handler);
  void ScrewedBoltHandler() {}

  /// Shows the help picture of a task. Nothing here asks for one yet.
  engine::Event<const std::string&> ShowTask;
  /// With "screw" or "unscrew": one bolt of the car is done, and then all are.
  engine::Event<const std::string&, engine::Object&> ScrewedBolt;
  engine::Event<const std::string&> WorkFinished;

 private:
  void OnEnable() override;

  void CountBoltsInPlace(const Objects& car_bolts);
  void StartTurning();
  void TurnNextBolt();
  std::string TurningState() const { return gameState == GameState::screw ? "screw" : "unscrew"; }

  engine::Ref<engine::Camera> changeWheelCamera;
  std::vector<engine::Ref<TireService_2::Screw>> screws;
  std::vector<engine::Ref<FakeScrew>> fakeScrews;
  engine::Ref<HelpImageManager> helpImageManager;
  float screwPositionThreshold = 2;  // from a dropped bolt to its hole
  engine::Ref<engine::Object> screwPanel, wrenchPrefab;
  engine::Ref<Indicator> indicator;
  engine::Ref<Blinking> blinkingComponent;
  engine::Actions<> onBoltsWanted;  // for the scene's hint

  engine::Ref<TireService_2::Wrench> wrench;
  Objects bolts;
  // Still to be turned.
  std::deque<engine::Ref<engine::Object>> q;
  std::deque<engine::Ref<FakeScrew>> wrenchTargets;
  engine::Ref<engine::Object> tempBolt;
  GameState gameState = GameState::screw;
  bool boltsState = false;  // only the bolts that were missing are turned
  int countBoltsLeft = 0;   // tight ones, while that is so
};
