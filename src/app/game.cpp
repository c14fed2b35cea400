#include "app/game.h"

#include "engine/all/register.h"

namespace app {

void RegisterGame(engine::Registry& registry) { engine::RegisterEngine(registry); }

}  // namespace app
