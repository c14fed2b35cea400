/*
 * Leaves the fading to the scene loader and, from its callback, raises both events with the
 * caller's name.
 */
#include "game/carservice/tools/fade_screen.h"

#include "game/shell/scene_loader.h"

void FadeScreen::Describe(engine::Fields<FadeScreen>& fields) {
  fields.Add("blackScreen", &FadeScreen::blackScreen);
  fields.Add("time", &FadeScreen::time);
}

void FadeScreen::OnFirstFrame() {
  if (blackScreen) blackScreen->SetEnabled(false);
}

void FadeScreen::Fade_Screen(const std::string& supplicant) {
  // The name is copied, since the loader calls back later, when the caller's string may be gone.
  const auto report = [this, supplicant] {
    ScreenIsBlack(supplicant);
    FadeComplite(supplicant);
  };
  Qor::SceneLoader::SimulateTransition({this, report}, /*show_ads=*/false);
}
