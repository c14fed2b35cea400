/*
 * Answers the back key with a question on a warning panel, and keeps a reference to that panel to
 * know whether it is still there.
 */
#include "framework/ui/quit_menu.h"

#include "engine/core/phase.h"
#include "framework/core/key_listener.h"
#include "framework/localization/localization_manager.h"
#include "framework/ui/warning_panel.h"

namespace Qor {

void QuitMenu::Describe(engine::Fields<QuitMenu>& fields) {
  fields.Add("localizationKey", &QuitMenu::localizationKey);
  fields.Add("defaultMessage", &QuitMenu::defaultMessage);
  fields.Operation("ShowQuitDialogue", &QuitMenu::ShowQuitDialogue);
  fields.Operation("HideDialogue", &QuitMenu::HideDialogue);
}

void QuitMenu::OnEnable() {
  KeyListener::AddKey(engine::Key::Back);
  Listen(KeyListener::OnKeyPressed(), {this, &QuitMenu::OnKey});
}

void QuitMenu::OnKey(engine::Key key) {
  if (key == engine::Key::Back) ShowQuitDialogue();
}

void QuitMenu::ShowQuitDialogue() {
  // A second press only closes the question; it does not open a new one.
  if (panel) return panel->HideMessage();
  panel = WarningPanel::Show(LocalizationManager::GetString(localizationKey, defaultMessage), false)
              ->OnAccept(&engine::life::Quit, false)
              ->OnCancel({})
              ->OnFadeClick({}, true);
}

void QuitMenu::HideDialogue() {
  // Clears the reference before hiding, so the next ShowQuitDialogue asks anew even if the old
  // panel still exists.
  if (panel) std::exchange(panel, nullptr)->HideMessage();
}

}  // namespace Qor
