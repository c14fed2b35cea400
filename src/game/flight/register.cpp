#include "game/flight/register.h"

#include "game/flight/frame/mini_game.h"
#include "game/flight/frame/mini_game_manager.h"
#include "game/flight/level/register.h"

namespace QorStudio {
namespace {

void RegisterFrame(engine::Registry& registry) { registry.Add<MiniGame, MiniGameManager>(); }

}  // namespace

void RegisterFlight(engine::Registry& registry) {
  RegisterLevels(registry);
  RegisterFrame(registry);
}

}  // namespace QorStudio
