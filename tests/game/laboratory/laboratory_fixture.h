#pragma once

#include <gmock/gmock.h>

#include "app/game.h"
#include "game/shell/scene_loader.h"
#include "tests/play/roads/shell.h"
#include "tests/support/test_app.h"

/// The whole game. A test may start in any scene: the hint manager is there all the same.
class LaboratoryTest : public testing::Test {
 protected:
  /// Hides that scene behind a bare room with the home button.
  void StandIn(const std::string& scene) const {
    app.WriteScene(scene, R"(objects:
      - {name: Main Camera, at: [0, 0, -10], with: {Camera: }}
      - {name: Events, with: {ui.Router: }}
      - {template: shell/home})");
  }

  TestApp app{app::RegisterGame, {.language = "en"}};
  play::Robot robot{[this] { app.Frames(); }};
};
