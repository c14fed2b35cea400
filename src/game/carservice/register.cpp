/*
 * Tells the engine's registry which component types the car service's games are built from, with
 * RegisterCarService as the way in. The shared cars, touch tools and counter are added by a local
 * helper, and the workshop, the car wash and the tire service then add their own through one
 * function each.
 */
#include "game/carservice/register.h"

#include "game/carservice/car/car_base.h"
#include "game/carservice/car/driver.h"
#include "game/carservice/car/kit_details.h"
#include "game/carservice/car/test_car.h"
#include "game/carservice/car/workshop_car.h"
#include "game/carservice/counter.h"
#include "game/carservice/tires/register.h"
#include "game/carservice/tools/blinking.h"
#include "game/carservice/tools/fade_screen.h"
#include "game/carservice/tools/finger_circular.h"
#include "game/carservice/tools/finger_swipe.h"
#include "game/carservice/tools/help_image_manager.h"
#include "game/carservice/tools/panel.h"
#include "game/carservice/tools/sprite_touch_handler.h"
#include "game/carservice/wash/register.h"
#include "game/carservice/workshop/details_controller.h"
#include "game/carservice/workshop/register.h"

namespace {

void RegisterCarKit(engine::Registry& registry) {
  // Two of these classes are called `Car`, and only their namespaces keep them apart, so the
  // qualified names have to stay.
  registry.Add<CarBase, Workshop::Car, CarWorkshop, TireService::Car, Driver, TestCar, KitDetails, DetailsController>();
  registry.Add<SpriteTouchHandler, Panel, FadeScreen, HelpImageManager, Blinking, FingerCircular, FingerSwipe>();
  registry.Add<Counter>();
}

}  // namespace

void RegisterCarService(engine::Registry& registry) {
  // One line for each game.
  RegisterCarKit(registry);
  Workshop::RegisterWorkshop(registry);
  CarWashScene::RegisterCarWash(registry);
  RegisterTireService(registry);
}
