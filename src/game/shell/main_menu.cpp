/*
 * Plays the logo's entrance once, then one idle animation, then loops another, by queueing both
 * behind the first.
 */
#include "game/shell/main_menu.h"

#include "engine/rig/rig.h"
#include "services/audio/audio_controller.h"

void MainMenu::Describe(engine::Fields<MainMenu>& fields) { fields.Required("logo", &MainMenu::logo); }

void MainMenu::OnFirstFrame() {
  Qor::AudioController::PlayMusic("Loop 26 song");
  logo->Play("Show");
  logo->Queue("Idle1");
  logo->Queue("Idle2", engine::Rig::kLoop);
}
