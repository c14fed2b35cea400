#pragma once

#include <vector>

#include "game/carservice/workshop/pipes/pipings.h"

namespace Workshop {

ENGINE_ENUM(wiresType, int, redWires, blueWires);

/// The piping puzzle: pieces are turned until they lead from the battery to the lamp.
class PipingManager final : public engine::Component {
 public:
  static void Describe(engine::Fields<PipingManager>& fields);

  /// Builds a board at the top of the scene. A `level` that there is none of leaves the present one.
  void SetLevel(bool random, int level);
  void ShowCurrentLevel() { currentLevel->GetObject().SetActive(true); }
  void HideCurrentLevel();
  void Release();

  /// Only the red wires have pictures.
  void SetSprites(const LevelInfo& level, wiresType type) const;
  void CheckPiping();
  /// Ends the puzzle unsolved, and without the lamp.
  void GameOverEditor();

  /// Points at the last piece that is wrong.
  void ShowHelp();
  void HideHelp() { fingerPipingTouch->SetActive(false); }

  std::vector<engine::Ref<LevelInfo>> levels;
  engine::Event<> GameOverEvent;

 private:
  void OnEnable() override;

  void setLevel(const engine::Ref<LevelInfo>& board);
  void Celebrate();
  void Finish();

  engine::Ref<engine::Particles> wellDone, stars;
  engine::Ref<engine::Sprite> fon;
  engine::Ref<Lamp> lamp;
  engine::Ref<engine::Object> fingerPipingTouch;
  engine::Picture angle, triangle, pipe, start_end, cross;
  engine::Ref<LevelInfo> currentLevel;
};

}  // namespace Workshop
