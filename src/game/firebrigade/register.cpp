/*
 * Adds the game's component classes to the engine's registry, in one call for each group: the
 * managers, shared parts, other layouts, garage, dress-up, road and fire.
 */
#include "game/firebrigade/register.h"

#include "game/firebrigade/button_controller.h"
#include "game/firebrigade/dressup/dress_script.h"
#include "game/firebrigade/dressup/dress_up.h"
#include "game/firebrigade/dressup/dress_up_controller.h"
#include "game/firebrigade/dressup/nubba_controller.h"
#include "game/firebrigade/enabled_disabled.h"
#include "game/firebrigade/fire/fire_location.h"
#include "game/firebrigade/game_manager.h"
#include "game/firebrigade/garage/alarm_btn_controller.h"
#include "game/firebrigade/garage/animation_controller_garage.h"
#include "game/firebrigade/garage/garage.h"
#include "game/firebrigade/garage/garage_map_controller.h"
#include "game/firebrigade/input_manager.h"
#include "game/firebrigade/pause_module.h"
#include "game/firebrigade/rate_me_dialog.h"
#include "game/firebrigade/road/pump.h"
#include "game/firebrigade/road/road_location.h"
#include "game/firebrigade/spare_layouts.h"
#include "game/firebrigade/timer.h"

void RegisterFireBrigade(engine::Registry& registry) {
  registry.Add<GameManager, SceneLoaderWrapper, InputManager>();
  registry.Add<ButtonController, ButtonLocker, PauseModule, RateMeDialog, EnabledDisabled, Timer>();
  registry
      .Add<ChoiceApparatus, PlaygroundController, ForestLocation, SplashController, MenuController, RateMeController>();
  // `FirePoint` shares a header with `GarageMapController` and has no `Describe` of its own, yet
  // is added like the rest.
  registry.Add<Garage, GarageMapController, FirePoint, AnimationControllerGarage, AlarmBtnController>();
  registry.Add<DressUp, DressUpController, DressScript, NubbaController>();
  // `CarController`, `CarAnimationsController` and `IndecatorWater` have no include of their own
  // above. Their headers arrive through another one, so take care when trimming the list. `Pump`
  // is added as itself; its base `InputBase` is not added.
  registry.Add<RoadLocation, RoadController, RoadSegment, Obstacle, CarController, CarAnimationsController,
               IndecatorWater, Pump>();
  registry.Add<FireLocation, House, Window, FireCar, Hose, RamkaScript, TableFinish>();
}
