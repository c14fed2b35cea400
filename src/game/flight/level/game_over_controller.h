#pragma once

#include <vector>

#include "engine/core/run.h"
#include "engine/scene/component.h"

namespace engine::ui {
class Text;
}

namespace QorStudio {

/// A closing panel with medals and counts. Its routines run in real time, since it stops the game.
/// No shipped scene places it.
class GameOverController final : public engine::Component {
 public:
  // The least result that earns each medal.
  static constexpr int BRONZE_MEDAL_VALUE = 5;
  static constexpr int SILVER_MEDAL_VALUE = 20;
  static constexpr int GOLD_MEDAL_VALUE = 50;

  static inline engine::StaticRef<GameOverController> instance;

  static void Describe(engine::Fields<GameOverController>& fields);

  static bool isGameOver() { return instance->m_IsGameOver; }
  static void SetGameOver(bool value) { instance->m_IsGameOver = value; }

  void ShowGameOverScreen();
  /// Pops it up after those before it: 0 is bronze.
  engine::Routine ShowMedal(int id);
  static engine::Routine CountUp(engine::Ref<engine::ui::Text> text, float value, float duration);

 private:
  void OnWake() override { instance.Claim(this); }

  /// Flights are not scored.
  static int CalculateResult() { return 0; }

  engine::Ref<engine::Object> m_GameOverPanel;
  std::vector<engine::Ref<engine::Object>> m_Medals;
  engine::Ref<engine::ui::Text> m_AnimalsCountText, m_BonfiresCountText, m_HitsCountText, m_WaterCountText;
  bool m_IsGameOver = false;
};

}  // namespace QorStudio
