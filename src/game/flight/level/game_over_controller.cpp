/*
 * Stops game time, opens the panel and starts a routine for each medal earned. These routines all
 * start in the same frame, and each derives its own delay from its id. CountUp stands apart and
 * fills a text for whoever starts it.
 */
#include "game/flight/level/game_over_controller.h"

#include "engine/core/clock.h"
#include "engine/tween/placement.h"
#include "engine/ui/text.h"
#include "game/flight/level/time_manager.h"

namespace QorStudio {

void GameOverController::Describe(engine::Fields<GameOverController>& fields) {
  fields.Required("m_GameOverPanel", &GameOverController::m_GameOverPanel);
  fields.Add("m_Medals", &GameOverController::m_Medals);
  fields.Add("m_AnimalsCountText", &GameOverController::m_AnimalsCountText);
  fields.Add("m_BonfiresCountText", &GameOverController::m_BonfiresCountText);
  fields.Add("m_HitsCountText", &GameOverController::m_HitsCountText);
  fields.Add("m_WaterCountText", &GameOverController::m_WaterCountText);
  fields.Operation("ShowGameOverScreen", &GameOverController::ShowGameOverScreen);
}

void GameOverController::ShowGameOverScreen() {
  m_IsGameOver = true;
  TimeManager::SetScale(0);
  m_GameOverPanel->SetActive(true);
  int id = 0;
  // The thresholds rise, so the id stays equal to the medal's place: a result of 25 passes 5 and
  // 20 and starts medals 0 and 1.
  for (const int needed : {BRONZE_MEDAL_VALUE, SILVER_MEDAL_VALUE, GOLD_MEDAL_VALUE}) {
    if (CalculateResult() >= needed) Start(ShowMedal(id++));
  }
}

engine::Routine GameOverController::ShowMedal(int id) {
  // Medals 0, 1 and 2 start after 0, 0.25 and 0.5 seconds. Swelling takes 0.4, so neighbours
  // overlap.
  if (id > 0) co_await engine::RealSeconds{0.25f * static_cast<float>(id)};
  // The list must run from bronze to gold; at() throws if an earned medal has no entry.
  const auto medal = m_Medals.at(static_cast<std::size_t>(id));
  medal->SetLocalScale(0);
  medal->SetActive(true);
  co_await engine::tween::ScaleTo(medal, 1.4f, 0.4f).Linear().InRealTime();
  engine::tween::ScaleTo(medal, 1.f, 0.4f).Linear().InRealTime();
}

engine::Routine GameOverController::CountUp(engine::Ref<engine::ui::Text> text, float value, float duration) {
  // A duration of zero skips the loop and so the division, and the full value is written at once.
  for (float elapsed = 0; elapsed < duration; elapsed += engine::clock::RealDelta()) {
    text->text = std::to_string(std::lround(value * elapsed / duration));
    co_await engine::NextFrame{};
  }
  text->text = std::to_string(std::lround(value));
}

}  // namespace QorStudio
