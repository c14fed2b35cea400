/*
 * Stages the finale of a level: a figure rises, a callback takes over, and the usual one praises
 * the player, unlocks a level and returns to the map. The static entry points work through
 * instance, so the component must be in the scene before they are called.
 */
#include "game/flight/finales/congratulations.h"

#include <array>

#include "engine/core/chance.h"
#include "engine/tween/placement.h"
#include "game/shell/level_progression.h"
#include "game/shell/scene_loader.h"
#include "game/shell/scenes.h"
#include "services/ads/ads_manager.h"
#include "services/audio/audio_controller.h"

using namespace engine;
using Qor::AudioController;

namespace Skyvarro::QorStudio {

void Congratulations::Describe(Fields<Congratulations>& fields) {
  fields.Required("m_Container", &Congratulations::m_Container);
  fields.Required("m_Animation", &Congratulations::m_Animation);
  fields.Add("m_Particles", &Congratulations::m_Particles);
  fields.Add("on_show", &Congratulations::on_show_);
}

void Congratulations::Show(Callback<> callback) { (*instance)->Begin(std::move(callback)); }

void Congratulations::EndFinale() { Show({*instance, &Congratulations::Praise}); }

void Congratulations::Begin(Callback<> callback) {
  constexpr float kRisenY = -1;
  constexpr float kRiseSeconds = 3;
  Qor::AdsManager::HideSmallBanner();
  AudioController::PlaySound("victory");
  m_Container->SetActive(true);
  m_Animation->Play("FlyingUp", Rig::kLoop);
  // The callback moves into the completion handler, which keeps it alive for the three seconds of
  // the rise.
  tween::LocalMoveYTo(m_Animation, kRisenY, kRiseSeconds).OnComplete(this, [this, callback = std::move(callback)] {
    m_Animation->Play("Idle", Rig::kLoop);
    callback();
  });
  // The particles and on_show_ start together with the rise and do not wait for it.
  for (const Ref<Particles>& particles : m_Particles) particles->Play();
  on_show_();
}

void Congratulations::Praise() {
  constexpr std::array kPraises{"p-20", "p-21", "p-22", "p-23"};
  constexpr float kSeconds = 2;
  const int choice = chance::Range(0, static_cast<int>(kPraises.size()));
  AudioController::PlaySound(kPraises.at(static_cast<std::size_t>(choice)), Qor::StreamGroup::VOICE);
  // A fixed two seconds, whichever voice line was chosen.
  tween::AfterRealTime(kSeconds, {this, &Congratulations::Leave});
}

void Congratulations::Leave() {
  Qor::AudioControllerBase::Release(true);
  // Unlocks before the map is requested, so the new level is already recorded by then.
  LevelProgression::UnlockNewLevel();
  Qor::GoOnTo(Qor::Scenes::Map);
}

}  // namespace Skyvarro::QorStudio
