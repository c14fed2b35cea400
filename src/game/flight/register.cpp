/*
 * Enters the flight game's component types in the engine's registry through one function. That
 * function hands levels, puzzles and finales to their own registration functions, and adds the
 * mini-game, station, office and garage types through two helpers local to this file. The only
 * thing passed along is the registry itself, and no state is kept here.
 */
#include "game/flight/register.h"

#include "game/flight/finales/register.h"
#include "game/flight/frame/mini_game.h"
#include "game/flight/frame/mini_game_manager_station.h"
#include "game/flight/garage/gelicopter_script.h"
#include "game/flight/garage/scrolling_garage.h"
#include "game/flight/garage/selected_transport_manager.h"
#include "game/flight/garage/video_mark.h"
#include "game/flight/level/register.h"
#include "game/flight/office/main_menu_controller.h"
#include "game/flight/office/office_character.h"
#include "game/flight/office/office_controller.h"
#include "game/flight/puzzles/register.h"
#include "game/flight/station/mini_game_station.h"
#include "game/flight/station/player_station.h"
#include "game/flight/station/station_animal.h"

namespace QorStudio {
namespace {

void RegisterFrame(engine::Registry& registry) {
  registry.Add<MiniGame, MiniGameManager, MiniGameManagerStation, MiniGameManagerMain>();
  // StationClick has no header of its own: it is declared beside MiniGameStation, in
  // mini_game_station.h.
  registry.Add<MiniGameStation, PlayerStation, StationAnimal, StationClick>();
}

void RegisterBriefing(engine::Registry& registry) {
  registry.Add<OfficeController, OfficeCharacter, MainMenuController>();
  registry.Add<AirGarage::ScrollingGarage, AirGarage::GelicopterScript, AirGarage::SelectedTransportManager,
               AirGarage::VideoMark>();
}

}  // namespace

void RegisterFlight(engine::Registry& registry) {
  RegisterLevels(registry);
  RegisterPuzzles(registry);
  RegisterFrame(registry);
  RegisterBriefing(registry);
  // The finales sit in another outer namespace, so this call must be qualified, unlike the four
  // before it.
  Skyvarro::QorStudio::RegisterFinales(registry);
}

}  // namespace QorStudio
