#pragma once

#include <string>
#include <string_view>

#include "engine/rig/rig.h"

/// The room in which a visitor brings Nubba the task of the chosen game, or comes for its result.
class LaboratoryController final : public engine::Component {
 public:
  static void Describe(engine::Fields<LaboratoryController>& fields);

  /// Raised when the room shows a result.
  static engine::Event<>& OnLevelComplete();

  /// Goes straight to the chosen game, unless a result is being shown.
  void Skip();

 private:
  static constexpr int kNoGame = -1;

  void OnFirstFrame() override;

  engine::Routine BringTask();
  engine::Routine BringSample();
  engine::Routine CallToSurgery(std::string voice);
  engine::Routine BringMicrobes();
  engine::Routine ReturnResult(std::string first_voice);

  engine::Seconds WalkInWith(std::string_view sample);
  engine::Seconds HandOver(std::string_view sample);
  void OpenGame() const;

  engine::Ref<engine::Rig> nubbaAnimation;
  engine::Ref<engine::Rig> personageAnimation;
  int numberMiniGameSelection = 0;
  int numberAnalyzes = 0;
  int numMiniGameEnded = kNoGame;
  int numberCurrentGame = 0;
};
