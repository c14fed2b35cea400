#pragma once

#include "game/shell/scenes_fwd.h"

/// The level chosen on the map, for the office's briefing or the laboratory's opening cutscene. Never stored.
class SelectedLevel {
 public:
  static Qor::Scenes& selectedLevel();
};

namespace QorStudio {

/// The flight level that the choice of aircraft opens. Never stored.
class SelectedSkyvarroLevelParams {
 public:
  static Qor::Scenes& curentLevelScene();
};

}  // namespace QorStudio
