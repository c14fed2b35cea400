#include "app/game.h"

#include "engine/all/register.h"
#include "framework/core/register.h"
#include "framework/hiddenmenu/register.h"
#include "framework/ui/register.h"

namespace app {

void RegisterGame(engine::Registry& registry) {
  engine::RegisterEngine(registry);
  Qor::RegisterCore(registry);
  Qor::RegisterUi(registry);
  Qor::RegisterHiddenMenu(registry);
}

}  // namespace app
