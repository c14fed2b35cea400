/*
 * Enters the component types of the workshop into the registry that the caller passes in, one call
 * for each group: the general managers, the motor bay, the gears, the pipes and the panels.
 */
#include "game/carservice/workshop/register.h"

#include "game/carservice/workshop/bay/broken_motor_manager.h"
#include "game/carservice/workshop/bay/water_oil.h"
#include "game/carservice/workshop/car_repairs_manager.h"
#include "game/carservice/workshop/details_controller.h"
#include "game/carservice/workshop/game_manager.h"
#include "game/carservice/workshop/gears/cogwheel_manager.h"
#include "game/carservice/workshop/panels/panel_controller.h"
#include "game/carservice/workshop/panels/panel_item.h"
#include "game/carservice/workshop/panels/snap_scroll_rect.h"
#include "game/carservice/workshop/pipes/piping_manager.h"
#include "game/carservice/workshop/trashcan.h"
#include "game/carservice/workshop/tutorial_manager.h"

namespace Workshop {

// Some of these types, such as Trashcan and SnapScrollRect, are declared outside the Workshop
// namespace and are found here by ordinary lookup.
void RegisterWorkshop(engine::Registry& registry) {
  registry.Add<GameManager, CarRepairsManager, TutorialManager, Trashcan, NewDetailController>();
  registry.Add<BrokenMotorManager, DetailController, ChooseDetail, NewDetail, WaterOilManager, OilWaterController>();
  registry.Add<CogwheelManager, CogwheelHint, CogwheelController, TorqueScript, AxisController, LevelInfoCogwheel>();
  // The last four come from pipings.h, which piping_manager.h includes.
  registry.Add<PipingManager, PipingInfo, PipingController, LevelInfo, Lamp>();
  registry.Add<PanelController, GamePanel, PanelItem, SnapScrollRect>();
}

}  // namespace Workshop
