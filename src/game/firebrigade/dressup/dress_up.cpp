/*
 * Opens the dress-up layout by playing its music and showing the menu button, where these are set,
 * before the DressUpController on the same root starts the story; escape leads to the map.
 */
#include "game/firebrigade/dressup/dress_up.h"

#include "game/firebrigade/dressup/dress_up_controller.h"
#include "game/firebrigade/game_manager.h"
#include "game/shell/scene_loader.h"
#include "game/shell/scenes.h"
#include "services/audio/audio_controller.h"

void DressUp::Describe(engine::Fields<DressUp>& fields) {
  fields.Inherit<BaseController>();
  fields.Add("music", &DressUp::music);
  fields.Add("btnMenu", &DressUp::btnMenu);
}

void DressUp::Init() {
  if (music) Qor::AudioControllerBase::PlayMusic(music->GetClip());
  if (btnMenu) btnMenu->SetActive(true);
  self->Get<DressUpController>()->Init();
}

void DressUp::OnEsc() { Qor::GoOnTo(Qor::Scenes::Map); }
