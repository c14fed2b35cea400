/*
 * Adds the component types of both tire games to the registry that the caller passes in.
 */
#include "game/carservice/tires/register.h"

#include "game/carservice/tires/older/game_manager.h"
#include "game/carservice/tires/older/tutorial_manager.h"
#include "game/carservice/tires/screwdrivers.h"
#include "game/carservice/tires/tire_service_controller.h"

void RegisterTireService(engine::Registry& registry) {
  registry.Add<TireServiceController, TireService_2::Car>();
  registry.Add<Jack, ControlPanel, TireService_2::Compressor, TireService_2::Manometer>();
  registry.Add<ScrewManager, FakeScrew, SetBoltEnable, TireService_2::Screw, TireService_2::Wrench>();
  registry.Add<TireService_2::Worker, Screwdriver, Screwdriver_2, ScrewdriverHelper>();
  // The plain Manometer is the hand pump's gauge from the global namespace, a different class from
  // TireService_2::Manometer above.
  registry.Add<TireService::GameManager, TireService::Pump, TireService::TutorialManager, Manometer>();
}
