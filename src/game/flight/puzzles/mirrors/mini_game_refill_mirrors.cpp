/*
 * Opens the mirror puzzle on the first frame with a voice line, then has the grid built and made
 * active.
 */
#include "game/flight/puzzles/mirrors/mini_game_refill_mirrors.h"

#include "services/audio/audio_controller.h"

namespace QorStudio {

void MiniGameRefillMirrors::Describe(engine::Fields<MiniGameRefillMirrors>& fields) {
  fields.Inherit<MiniGame>();
  fields.Required("m_MirrorsGrid", &MiniGameRefillMirrors::m_MirrorsGrid);
}

void MiniGameRefillMirrors::OnFirstFrame() {
  Qor::AudioController::PlaySound({"p-45", "p-46"}, Qor::StreamGroup::VOICE);
  ShowPanel();
}

// Builds the grid on each call, also when it is shown again after HidePanel.
void MiniGameRefillMirrors::ShowPanel() {
  m_MirrorsGrid->Build();
  m_MirrorsGrid->isActive = true;
}

}  // namespace QorStudio
