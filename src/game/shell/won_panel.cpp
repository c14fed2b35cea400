/*
 * Runs the win screen: Open binds the Next button, shows the window, plays its sound and brings in
 * the stars one by one. It works through the claimed instance, so the panel must have woken before
 * Open is called.
 */
#include "game/shell/won_panel.h"

#include "engine/tween/placement.h"
#include "engine/ui/control.h"
#include "game/shell/level_progression.h"
#include "game/shell/scene_loader.h"
#include "game/shell/scenes.h"
#include "services/audio/audio_controller.h"

using namespace engine;

namespace {

constexpr float kSecondsBetweenStars = 0.2f;

void Pop(Ref<Object> star) {
  // Set before the star is activated, so that it does not first appear at its old size.
  star->SetLocalScale(0.5f);
  star->SetActive(true);
  Sequence(star)
      .Then(tween::ScaleTo(star, 1.4f, 0.5f).Ease(Ease::OutCirc))
      .Then(tween::ScaleTo(star, 1, 0.1f).Ease(Ease::InCirc));
}

}  // namespace

void WonPanel::Describe(Fields<WonPanel>& fields) {
  fields.Inherit<PopupWindow>();
  fields.Add("nextButton", &WonPanel::nextButton);
  fields.Add("m_StarObjects", &WonPanel::m_StarObjects);
  fields.Add("soundName", &WonPanel::soundName);
}

void WonPanel::OnWake() {
  GetObject().SetActive(false);
  PopupWindow::OnWake();
  instance.Claim(this);
}

void WonPanel::Open(int count, Qor::Scenes nextScene) {
  if (instance->nextButton) instance->BindNext(nextScene);
  instance->Show();
  Qor::AudioController::PlaySound(instance->soundName);
  instance->ShowStars(count);
}

void WonPanel::BindNext(Qor::Scenes nextScene) {
  const auto go_on = [this, nextScene] {
    // Cleared first, so that a second tap cannot unlock another level.
    nextButton->on_click.Clear();
    LevelProgression::UnlockNewLevel();
    Qor::SceneLoader::SwitchToScene(nextScene);
  };
  // Drops an earlier binding, so that opening the panel again leaves one handler, with the latest
  // scene.
  nextButton->on_click.Clear();
  nextButton->on_click += {this, go_on};
}

void WonPanel::ShowStars(int count) {
  for (int i = 0; i < count; ++i) {
    // A count above the number of stars makes at() throw; zero shows none.
    const Ref<Object> star = m_StarObjects.at(i);
    // The stars start at 0.2, 0.4 and 0.6 seconds. Each pop takes 0.6 seconds, so they overlap.
    tween::AfterRealTime(static_cast<float>(i + 1) * kSecondsBetweenStars, {star, [star] { Pop(star); }});
  }
}
