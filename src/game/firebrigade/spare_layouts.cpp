/*
 * Leads layouts without any play of their own back to the map, starts the menu's music and passes
 * the closing of the rating dialogue on to GameManager.
 */
#include "game/firebrigade/spare_layouts.h"

#include "game/shell/scene_loader.h"
#include "game/shell/scenes.h"
#include "services/audio/audio_controller.h"
#include "services/rateme/rate_me_module.h"

using namespace engine;

template <class Layout>
void EmptyLayout<Layout>::OnEsc() {
  Qor::GoOnTo(Qor::Scenes::Map);
}

// OnEsc is defined in this source, so each layout needs its instantiation here, or other sources
// that use it would not link.
template class EmptyLayout<ChoiceApparatus>;
template class EmptyLayout<PlaygroundController>;
template class EmptyLayout<ForestLocation>;

Routine SplashController::ShowAndLeave() {
  co_await Seconds{2};
  Qor::GoOnTo(Qor::Scenes::Map);
}

void MenuController::Describe(Fields<MenuController>& fields) {
  fields.Inherit<BaseController>();
  fields.Required("music", &MenuController::music);
}

void MenuController::Init() { Qor::AudioControllerBase::PlayMusic(music->GetClip()); }

void RateMeController::OnWake() {
  Instance.Claim(this);
  RateMePlugin::RateMeModule::OnCloseDialogue() += {this, &RateMeController::OnCloseDialogue};
}

void RateMeController::OnCloseDialogue(bool /*rated*/) {
  if (GameManager::Instance) GameManager::Instance->HideIntersitialScene();
}
