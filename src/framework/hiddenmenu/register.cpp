/*
 * Adds `HiddenInformation` to the registry that the caller passes in.
 */
#include "framework/hiddenmenu/register.h"

#include "framework/hiddenmenu/hidden_information.h"

namespace Qor {

void RegisterHiddenMenu(engine::Registry& registry) { registry.Add<HiddenInformation>(); }

}  // namespace Qor
