#pragma once

#include <gmock/gmock.h>

#include "app/game.h"
#include "engine/core/prefs.h"
#include "tests/play/roads/shell.h"
#include "tests/support/test_app.h"

MATCHER_P2(IsAt, x, y, "") { return glm::distance(engine::Vec2(arg), engine::Vec2(x, y)) < 0.03f; }

/// The whole game, a robot, and a diary of what was called.
class CarFixture : public testing::Test {
 protected:
  /// These objects, after a camera that sees 10 units from bottom to top. They have had their first frame.
  void Open(std::string_view objects = {}) {
    app.StartWith(fmt::format("\n- {{name: Main Camera, at: [0, 0, -10], with: {{Camera: }}}}\n{}", objects));
    app.Frames();
  }

  /// By its path from the top of the scene, active or not.
  static engine::Ref<engine::Object> At(std::string_view path) { return engine::scenes::Active().Top().Find(path); }

  template <class... Args>
  engine::Callback<Args...> Note(std::string entry) {
    return {&owner, [this, entry](Args...) { diary += entry; }};
  }

  std::string diary;
  engine::Tracked owner;
  TestApp app{app::RegisterGame, {.language = "en"}};
  play::Robot robot{[this] { app.Frames(); }};
};
