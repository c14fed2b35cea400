/*
 * Starts the game for a test and brings the fire brigade to a given layout, with a robot to play
 * it and a record of the clips started.
 */
#pragma once

#include <gmock/gmock.h>

#include "app/game.h"
#include "engine/audio/started_clips.h"
#include "engine/core/clock.h"
#include "game/firebrigade/visit_count.h"
#include "tests/play/roads/firebrigade/rescue.h"
#include "tests/play/roads/shell.h"
#include "tests/support/test_app.h"

/// The real scene, entered at any layout.
class RescueTest : public testing::Test {
 protected:
  using Layout = GameManager::Scenes;

  // The visit count is stored before the scene opens. May be called again within one test, even
  // from the map.
  void Enter(Layout layout, int visits = 1) {
    engine::Prefs::SetInt(visit_count::kKey, visits);
    app.StartOrOpen("game");
    app.Frames();
    GameManager::Instance->LayoutTransition(layout);
    play::UntilLayoutShows(robot, layout);
  }

  void OpenPauseTable() {
    robot.Tap("Pause");
    robot.Until("time to stop", [] { return engine::clock::Scale() == 0; });
  }

  TestApp app{app::RegisterGame, {.language = "en"}};
  play::Robot robot{app.App()};
  engine::StartedClips heard;
};
