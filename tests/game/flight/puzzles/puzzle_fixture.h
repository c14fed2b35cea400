#pragma once

#include <gmock/gmock.h>

#include "app/game.h"
#include "engine/audio/started_clips.h"
#include "engine/core/clock.h"
#include "game/shell/next_level.h"
#include "services/audio/audio_controller.h"
#include "tests/play/roads/flight/puzzles.h"
#include "tests/play/roads/shell.h"
#include "tests/support/test_app.h"

/// The whole game, with empty scenes in place of the finales.
class PuzzleTest : public testing::Test {
 protected:
  PuzzleTest() {
    for (const char* place : {"Forest", "Landslide", "Avalanche", "Volcano", "Flood"}) {
      app.WriteScene(fmt::format("Game{}Extinguish", place), "objects: [{name: Main Camera, with: {Camera: }}]");
    }
  }

  /// Starts in that scene, or goes there once started, and answers with its `T` once all stands still.
  template <class T>
  engine::Ref<T> Open(std::string_view scene) {
    app.StartOrOpen(scene);
    robot.Wait(2.1f);
    return robot.Find<T>();
  }

  TestApp app{app::RegisterGame, {.language = "en"}};
  play::Robot robot{[this] { app.Frames(); }};
};
