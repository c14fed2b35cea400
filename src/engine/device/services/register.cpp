#include "engine/device/services/register.h"

#include "engine/device/services/scene_banner.h"
#include "engine/device/services/stand_in_screen.h"
#include "engine/scene/registry.h"

namespace engine {

void RegisterDeviceServices(Registry& registry) { registry.Add<SceneBanner, StandInScreen>(); }

}  // namespace engine
