/*
 * Has the update check set up before the first scene.
 */
#include "services/appupdate/register.h"

#include "services/appupdate/in_app_update.h"

namespace Qor::Services {

void RegisterAppUpdate(engine::Registry& registry) { registry.BeforeFirstScene(&InAppUpdate::Init); }

}  // namespace Qor::Services
