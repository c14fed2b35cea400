#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/carservice/workshop/bay/engine_parts.h"

namespace engine {
class Animator;
class Particles;
}  // namespace engine

class PanelController;
class Trashcan;

namespace Workshop {

class CogwheelManager;
class PipingManager;
class WaterOilManager;

/// The view of the open engine bay, where one part is broken. The motor and the battery each lead to a puzzle; any
/// other part is swapped by hand, and then water and oil are refilled.
class BrokenMotorManager final : public engine::Component {
 public:
  static void Describe(engine::Fields<BrokenMotorManager>& fields);

  /// Shows that hood in place of the present one. It brings its own colour.
  void SetColorHood(const engine::Picture& color, engine::Ref<engine::Animator> new_hood);
  void StartGame();
  void OpenHood();
  /// Breaks that part, or else the one whose turn it is.
  void Reset(std::optional<std::string_view> brokenDetailName = {});
  /// Starts the swap by hand, unless a puzzle is still to be played.
  void TryStartPlayPazleGame();
  /// Ends the repair, once.
  void gameOverWaterOil();
  /// Skips to the refill.
  void EditorWaterOil();
  void Release();

  void ShowHelpNewDetails();
  void HideHelpNewDetails();

  engine::Event<> CogwheelGame, PipingGame, GameOverEvent;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void PrepareMotorRepair();
  void PrepareWireRepair();
  void LayOutButtons(std::string_view broken_name);
  void GoToCogwheel(SpriteTouchHandler& button);
  void GoToPiping(SpriteTouchHandler& button);
  void HideFixButtons();

  void AskForBrokenDetail();
  void CheckPositionBrokenDetail(DetailController& part);
  void OfferNewDetails();
  void PressButtonNewDetailPanel(ChooseDetail& button);
  void CheckPositionNewDetail();
  bool PlaceNewDetail();
  void waterOilPanelShowed();
  void congratulation();
  void CloseHood();

  engine::Ref<engine::Sprite> HighlightOf(std::string_view name) const;
  void setImage(std::string_view name, const std::vector<engine::Picture>& pictures, bool helpColor);
  /// The empty name means all.
  void hideLightBrokenDetail(std::string_view name);

  engine::Ref<engine::Particles> smoke, sparks_rain, stars, wellDone;
  std::vector<engine::Ref<DetailController>> details;
  engine::Ref<NewDetail> newDetail;
  engine::Ref<Trashcan> trashcan;
  engine::Ref<PanelController> panel;
  std::vector<engine::Ref<ChooseDetail>> buttons;
  engine::Ref<SpriteTouchHandler> fixMotor, fixWire;
  engine::Ref<engine::Animator> hood;
  engine::Ref<CogwheelManager> cog;
  engine::Ref<PipingManager> piping;  // only a bay with a battery needs it
  engine::Color helpDetailColor;
  std::vector<engine::Ref<engine::Sprite>> lightBrokenDetailSpriteRenderer;  // each named like its part
  std::vector<engine::Picture> lightBrokenDetailImage;                       // and so are these
  engine::Ref<WaterOilManager> waterOilManager;

  engine::Ref<ChooseDetail> UnbrokenDetail;  // the button just pressed, if it is a wrong one
  engine::Ref<ChooseDetail> currentDetail;   // the one whose part is being dragged
  engine::Ref<ChooseDetail> brokenDetailButton;
  bool fixMotorFinished = false, fixWireFinished = false;
  engine::Tween tween;
  std::string tempBrokenDetail;
  bool over_ = false;
};

}  // namespace Workshop
