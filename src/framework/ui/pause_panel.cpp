/*
 * Lets the pause state drive the panel: the back key, the blocker and going to the background
 * change the pause, and OnPause opens or closes the body to match. ShowPannel switches the
 * device's sleep timeout along with the body.
 */
#include "framework/ui/pause_panel.h"

#include "engine/core/phase.h"
#include "engine/device/device.h"
#include "framework/core/ads_interop.h"
#include "framework/core/key_listener.h"
#include "framework/core/pause_manager.h"

namespace Qor {

void PausePanel::Describe(engine::Fields<PausePanel>& fields) {
  fields.Inherit<DialoguePanel>();
  fields.Add("show_on_esc", &PausePanel::show_on_esc);
  fields.Add("ignore_application_pause", &PausePanel::ignore_application_pause);
  fields.Operation("IgnoreApplicationPause", &PausePanel::IgnoreApplicationPause);
}

void PausePanel::OnEnable() {
  DialoguePanel::OnEnable();
  // Takes over a pause that began before the panel started listening.
  OnPause(PauseManager::IsPaused());
  Listen(PauseManager::OnPause(), {this, &PausePanel::OnPause});
  Listen(engine::life::OnBackground(), {this, &PausePanel::OnBackground});
  if (!show_on_esc) return;
  KeyListener::AddKey(engine::Key::Back);
  Listen(KeyListener::OnKeyPressed(), {this, &PausePanel::OnKey});
}

void PausePanel::OnDisable() {
  DialoguePanel::OnDisable();
  // Without this the game could stay paused with no panel to resume it.
  if (PauseManager::IsPaused()) PauseManager::SetPause(false);
}

void PausePanel::ShowPannel(bool param, bool use_tween) {
  DialoguePanel::ShowPannel(param, use_tween);
  engine::Device& device = engine::Device::Current();
  // Read once, before the first change; a later reading could return the value set below.
  if (!defaultSleepTimeout) defaultSleepTimeout = device.SleepTimeout();
  if (defaultSleepTimeout == engine::Device::kNeverSleep) return;
  device.SetSleepTimeout(param ? engine::Device::kNeverSleep : *defaultSleepTimeout);
}

void PausePanel::OnPause(bool pause) {
  // A pause that starts or ends during a full-screen ad leaves the panel as it is.
  if (!ADS::Core::AdsInterop::isFullscreenAdVisible()) ShowPannel(pause);
}

void PausePanel::OnKey(engine::Key key) {
  if (key == engine::Key::Back) PauseManager::TogglePause();
}

void PausePanel::OnBlockerClick() { PauseManager::SetPause(false); }

void PausePanel::OnBackground(bool in_background) {
  if (in_background && !ignore_application_pause) PauseManager::SetPause(true);
}

}  // namespace Qor
