#pragma once

#include <gmock/gmock.h>

#include "app/game.h"
#include "tests/play/robot.h"
#include "tests/support/test_app.h"

/// The whole game, a robot, and a diary of what was called.
class OverlayFixture : public testing::Test {
 protected:
  /// On the background of any panel.
  static constexpr engine::Vec2 kCorner{20, 20};

  /// Starts in a scene with a camera, an event system and these objects.
  void Open(std::string_view objects = "") {
    app.StartWith(
        fmt::format("[{{name: Main Camera, at: [0, 0, -10], with: {{Camera: , ui.Router: }}}}, {}]", objects));
    app.Frames(2);
  }

  static bool Shows(std::string_view path) { return bool{play::FindActive(path)}; }

  engine::Callback<> Note(std::string entry) {
    return {&owner, [this, entry] { diary += entry; }};
  }
  std::string TakeDiary() { return std::exchange(diary, {}); }

  std::string diary;
  engine::Tracked owner;
  TestApp app{&app::RegisterGame, {.language = "en"}};
  play::Robot robot{[this] { app.Frames(); }};
};
