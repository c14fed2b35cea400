#pragma once

#include "engine/core/enum.h"
#include "engine/rig/rig.h"
#include "game/carservice/tools/sprite_touch_handler.h"

ENGINE_ENUM(WaterOil, int, water, oil);

/// A bottle on the refill panel.
class OilWaterController final : public SpriteTouchHandler {
 public:
  OilWaterController();
  static void Describe(engine::Fields<OilWaterController>& fields);

  void TouchStart(engine::Gesture& gesture) override;
  void TouchUp(engine::Gesture& gesture) override;
  void TurnBack() override;
  /// At once, full again.
  void BackToPanel();
  void DragStart() { StartFollowFinger(); }
  void DragStop() { StopFollowFinger(); }

  /// It has been let go.
  engine::Event<WaterOil> PositionCheck;
  /// It was dropped at its filler, and takes no more touches.
  bool accepted = false;
  /// It has been poured.
  bool AtPosition = false;

 private:
  void OnWake() override;
  void OnFrame() override;

  engine::Tween tweener;
  engine::Vec3 startLockalPosition{};
  WaterOil type = WaterOil::water;
  bool focus = false;
};

namespace Workshop {

/// The last step of a swap: each bottle is dragged to its filler, which is the parent of the rig that pours it.
class WaterOilManager final : public engine::Component {
 public:
  static void Describe(engine::Fields<WaterOilManager>& fields);

  void ShowWaterOilPanel();
  void Reset();
  void Release();

  /// The bottles that are still full pulse.
  void ShowHelp();
  void HideHelp();

  engine::Event<> PanelShowed, WaterOilGameOverEvent;

 private:
  /// All that belongs to one liquid.
  struct Refill {
    engine::Ref<OilWaterController> bottle;
    engine::Ref<engine::Rig> pour;
    engine::Ref<engine::Object> filler;
    engine::Ref<engine::Object> image;
    engine::Tween WaterOilManager::*pulse;
    engine::Vec3 filler_start;
    float resting_scale;
  };

  void OnDisable() override { UnSubscribe(); }
  /// Listens to the bottles and the pouring until the manager is disabled.
  void Subscribe();
  void UnSubscribe();

  Refill RefillOf(WaterOil type);
  std::array<Refill, 2> Refills() { return {RefillOf(WaterOil::oil), RefillOf(WaterOil::water)}; }
  bool BothArePoured() const { return newOil->AtPosition && newWater->AtPosition; }

  engine::Tween SlidePanelTo(const engine::Object& place);
  void CheckPositionOilWaterBottle(WaterOil type);
  void Pour(WaterOil type);
  void waterOilOnPosition(const engine::Take& entry);
  void FillerHasSunk();

  engine::Ref<engine::Object> waterOilPanel, visiblePositionWaterOilPanel, invisiblePositionWaterOilPanel;
  engine::Ref<engine::Rig> oil, water;  // their objects' names must differ
  engine::Ref<OilWaterController> newWater, newOil;
  engine::Ref<engine::Object> imageWater, imageOil;  // they mark the fillers
  engine::Ref<engine::Object> HideOilWaterBottles;
  engine::Vec3 startOilPosition{}, startWaterPosition{};
  engine::Tween tween_1, tween_2;
  bool over_ = false;
};

}  // namespace Workshop
