#pragma once

#include <string>
#include <vector>

#include "engine/core/run.h"
#include "engine/rig/rig.h"
#include "game/shell/scenes_fwd.h"

/// The office in which Nubba takes the call that sends him to the next of four games.
class OfficePlaygroundController final : public engine::Component {
 public:
  static inline engine::StaticRef<OfficePlaygroundController> Instance;

  static void Describe(engine::Fields<OfficePlaygroundController>& fields);

  void SetNumberCurrentGame(int visit) { numberCurrentGame = visit; }

 private:
  void OnWake() override { Instance.Claim(this); }
  void OnFirstFrame() override;
  engine::Routine TakeTheCall();

  engine::Ref<engine::Rig> mainAnimation;
  std::vector<std::string> startingReplica;  // voices, for all visits but the first
  std::vector<int> orderMiniGame;            // the game of each visit
  int selectMiniGameNumber = 0;
  int numberCurrentGame = 0;
  bool firstStart = false;  // true once the first start is over
};

/// A button that picks the game itself.
class SelectMiniGame final : public engine::Component {
 public:
  static void Describe(engine::Fields<SelectMiniGame>& fields);

  void Click(int number);

 private:
  Qor::Scenes selectScene{};
};
