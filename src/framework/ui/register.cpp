/*
 * Adds the concrete UI components to the engine's registry in a single call.
 */
#include "framework/ui/register.h"

#include "framework/ui/alignment.h"
#include "framework/ui/canvas_blocker.h"
#include "framework/ui/endless_rotation.h"
#include "framework/ui/no_internet_plug.h"
#include "framework/ui/ordered_game_object.h"
#include "framework/ui/pause_panel.h"
#include "framework/ui/quit_menu.h"
#include "framework/ui/safe_area_container.h"
#include "framework/ui/smart_aspect_ratio.h"
#include "framework/ui/update_app_button.h"
#include "framework/ui/warning_panel.h"

namespace Qor {

void RegisterUi(engine::Registry& registry) {
  registry.Add<WarningPanel, DialoguePanel, PausePanel, SettingsPanel, QuitMenu>();
  // UpdateAppButton is kept for scenes that still hold one, where it switches its object off.
  registry.Add<OrderedGameObject, CanvasBlocker, NoInternetPlug, UpdateAppButton>();
  registry.Add<Alignment, SafeAreaAlignment, SafeAreaContainer, SmartAspectRatio>();
  // PointerClickBase is left out, since its Click is pure and it cannot be created by itself.
  registry.Add<PointerClickHandler, EndlessRotation>();
}

}  // namespace Qor
