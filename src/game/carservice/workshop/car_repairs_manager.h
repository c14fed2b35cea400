#pragma once

#include <vector>

#include "engine/core/run.h"
#include "engine/scene/actions.h"
#include "game/carservice/car/workshop_car.h"

class ChooseDetail;
class KitDetails;
class NewDetailController;
class PanelController;
class SpriteTouchHandler;
class Trashcan;

namespace Workshop {

/// The view of the garage: the customer's car comes in smoking, asks for help, and leaves once it is mended.
class CarRepairsManager final : public engine::Component {
 public:
  static void Describe(engine::Fields<CarRepairsManager>& fields);

  /// The newest to wake: a later one takes over from an earlier that still lives.
  static engine::Ref<CarRepairsManager> Instance() { return *instance; }
  engine::Ref<Workshop::Car> Car() const { return car; }

  void Init();
  void StartNewGame() { GetNewCar(); }
  /// Also ends the smoke.
  void HideFixMotorButton();
  /// The car leaves after a pause.
  void MotorFixed();
  void Release();

  // Swapping body parts. Only a scene that has a `trashcan`, a `panel` and a `newDetail` can use these.

  /// A broken part has been let go.
  void ControllerBrokenDetail(DetailsController& part);
  /// A button has been pressed whose id is like "beetle-door".
  void ChooseDetail(::ChooseDetail& button);
  /// The new part has been let go.
  void ControllerNewDetail();

  engine::Event<> GameOverEvent;
  engine::Event<bool> FixMotorButtonPressedEvent;

 private:
  void OnWake() override { *instance = this; }
  void OnEnable() override;
  void OnDestroy() override { engine::tween::KillAll(); }

  void GetNewCar();
  void newClientAudio();
  void MakeOrder();
  void FixMotorButton(SpriteTouchHandler& button);
  void CarMoveAway();

  void OfferNewDetails();
  void DressNewDetail(std::string_view part_name);
  bool PlaceNewDetail();

  static inline engine::PerRun<engine::Ref<CarRepairsManager>> instance;

  engine::Ref<Workshop::Car> car;
  engine::Ref<SpriteTouchHandler> ButtonFixMotor;
  bool audioPlay = false;  // the first car comes without a greeting
  engine::Actions<> onFixed;
  bool firstStart = false;
  bool gone_ = false;

  engine::Ref<Trashcan> trashcan;
  float radiusTrashcan = 2;
  std::vector<engine::Ref<KitDetails>> kits;
  engine::Ref<PanelController> panel;
  engine::Ref<NewDetailController> newDetail;
  engine::Ref<::ChooseDetail> currentButtonNewDetailPanel;
  engine::Ref<KitDetails> kit;
  int quantityDetailsInTrashcan = 0;
  bool chooseDetail = false;  // a new part is being placed
};

}  // namespace Workshop
