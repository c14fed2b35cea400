#pragma once

#include <gmock/gmock.h>

#include "app/game.h"
#include "engine/content/content.h"
#include "engine/core/prefs.h"
#include "engine/device/services/store.h"
#include "tests/play/robot.h"
#include "tests/support/test_app.h"

/// The whole game on a phone, with bare scenes in place of those that the rating comes between.
class RatingFixture : public testing::Test {
 protected:
  RatingFixture() {
    for (const char* scene : {"game", "GameFloodExtinguish", "Map", "MainMenu"}) {
      app.WriteScene(scene, R"(
objects:
  - {name: Events, with: {ui.Router: }}
  - name: Canvas
    with: {ui.Canvas: }
    children:
      - {name: Home, template: common/ui/button, with: {Qor.SceneManagement.GoToSceneButton: {target: Map}}}
)");
    }
    app.Restart();
  }

  play::Robot Player() { return play::Robot(app.App()); }

  /// Of good ratings, bad ones and closes.
  static std::vector<int> Counts() {
    return {engine::Prefs::GetInt("RateMeModule:positive"), engine::Prefs::GetInt("RateMeModule:negative"),
            engine::Prefs::GetInt("RateMeModule:closed")};
  }

  TestApp app{&app::RegisterGame, {.device = "phone"}};
};
