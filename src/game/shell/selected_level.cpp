/*
 * Keeps two scene choices in one per-run record and hands out references, so callers read and
 * write them in place.
 */
#include "game/shell/selected_level.h"

#include "engine/core/run.h"
#include "game/shell/scenes.h"

namespace {

struct Selection {
  Qor::Scenes level = Qor::Scenes::None;
  Qor::Scenes flight = Qor::Scenes::None;
};

engine::PerRun<Selection> selection;

}  // namespace

Qor::Scenes& SelectedLevel::selectedLevel() { return selection->level; }

Qor::Scenes& QorStudio::SelectedSkyvarroLevelParams::curentLevelScene() { return selection->flight; }
