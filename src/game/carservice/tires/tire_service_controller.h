#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/audio/clip.h"
#include "engine/ui/canvas.h"
#include "framework/core/utils.h"
#include "game/carservice/tires/car.h"
#include "game/carservice/tires/compressor.h"
#include "game/carservice/tires/game_manager_base.h"
#include "game/carservice/tires/jack.h"
#include "game/carservice/tires/screw_manager.h"
#include "game/carservice/tires/worker.h"
#include "game/carservice/tools/fade_screen.h"

/// Runs the tire service: one car, a task for each of its wheels, and the way back to the map.
///
/// A task is a wheel and its damage in one text, like "rightSide_frontWheel_Wheel_2_Bolts".
class TireServiceController final : public GameManagerBase<GameManager> {
 public:
  ENGINE_MEMBER_ENUM(Stages, int, Start, Stage1, Stage2, Stage3, End);

  static void Describe(engine::Fields<TireServiceController>& fields);
  /// After the last comes the first.
  static Stages GetNextEnumValueOf(Stages value) { return Qor::Utils::GetNextEnumValueOf(value); }

  engine::Ref<engine::Camera> MainCamera() const { return mainCamera; }
  void SetMainCamera(engine::Ref<engine::Camera> camera) { mainCamera = camera; }
  const std::string& CurrentDamage() const { return currentDamage; }

  void InitCar() override { currentCar->GetCar(); }
  void MakeOrder() override;
  void ControllerHandler(SpriteTouchHandler& tool) override;
  void CarMoveAway() override;
  /// The map opens from `CarMoveAway` instead.
  void BackHangar() override {}
  void TaskIsComplete() {}

  /// Chooses the task's tool, and answers with the picture that now shows where it belongs.
  engine::Ref<engine::Object> ShowTask(const std::string& task);

 private:
  void OnWake() override { Init(); }
  void OnEnable() override;
  void OnDestroy() override { Release(); }

  void Init();
  void Release();
  void StoryContinue(float delay);
  void Story();

  // From task to task
  void createQueue();
  void NewTask();
  void TakeTask();
  void PlayAudio();
  void PanelShowed();
  void PlaceJack(SpriteTouchHandler& tool, engine::Vec3 place);
  void PlaceCompressor(SpriteTouchHandler& tool, engine::Vec3 place);
  void FinishedPumping();

  // Changes of view
  void Fade(std::string_view supplicant);
  void FadeHandler(const std::string& supplicant);
  void ShowCloseUp(bool shown);
  void ChangeBackGround_2();

  // The wheel change, in its order
  void JackLiftedCar();
  void StartWheelChange();
  void ScreweBolt(const std::string& state, engine::Object& bolt);
  void ScrewdriverFinishedWorking(const std::string& state);
  void ChangedWheel_1(SpriteTouchHandler& handler);
  void ChangedWheel_2();
  void ChangedWheel_3();
  void EndWheelChange();
  void jackPutDownCar();
  /// "front" or "back".
  std::string_view ChangedWheel() const;

  Stages stage = Stages::Start;
  engine::Ref<engine::Camera> mainCamera, changeWheelCamera;
  engine::Ref<engine::ui::Canvas> uiCanvas;  // hidden in the close-up, so the home button is not on it
  engine::Ref<Jack> jack;
  engine::Ref<TireService_2::Compressor> compressor;
  engine::Ref<Panel> toolsPanel;
  engine::Ref<FadeScreen> fadeScreen;
  engine::Ref<HelpImageManager> helpImageManager;
  engine::Ref<engine::Sprite> backGround;
  engine::Picture backGround_1, backGround_2;
  std::vector<engine::Ref<SpriteTouchHandler>> boltsOnPanel;
  engine::Ref<ScrewManager> screwManager;
  engine::Ref<TireService_2::Worker> worker;
  engine::Ref<ControlPanel> jackControlPanel, compressorControlPanel;
  engine::Clip music;
  engine::Actions<> onRepaired;  // for the scene's party

  engine::Ref<engine::Object> currentHelpImageTransform;  // empty unless a tool is awaited
  engine::Ref<TireService_2::Car> currentCar;
  std::deque<std::string> damagesQueue;
  std::string currentDamage, currentTool;
  std::vector<std::string_view> infoCurrentDamage;  // the words of `currentDamage`
  engine::Ref<SpriteTouchHandler> tempHandler;      // on the wheel that is being changed
  bool liftCar = false;                             // the car is to go up, not down
};
