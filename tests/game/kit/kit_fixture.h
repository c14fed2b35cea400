#pragma once

#include <gmock/gmock.h>

#include "engine/all/register.h"
#include "game/kit/register.h"
#include "tests/play/robot.h"
#include "tests/support/test_app.h"

MATCHER_P2(IsAt, x, y, "") { return glm::distance(engine::Vec2(arg), engine::Vec2(x, y)) < 0.02f; }

/// An app of the engine and the kit, and a diary of what was called.
class KitFixture : public testing::Test {
 protected:
  KitFixture() {
    app.Write("Elsewhere.scene.yaml", "objects: [{name: Main Camera, at: [0, 0, -10], with: {Camera: }}]");
  }

  static void Modules(engine::Registry& registry) {
    engine::RegisterEngine(registry);
    RegisterKit(registry);
  }

  /// These objects, after a camera that sees 10 units from bottom to top.
  void Open(std::string_view objects = {}) {
    app.StartWith(fmt::format("\n- {{name: Main Camera, at: [0, 0, -10], with: {{Camera: }}}}\n{}", objects));
  }
  void LeaveScene() {
    const auto load = engine::scenes::Load("Elsewhere");
    ASSERT_TRUE(app.Until([&] { return load->IsDone(); }));
  }

  /// By its path from the top of the scene, active or not.
  static engine::Ref<engine::Object> At(std::string_view path) { return engine::scenes::Active().Top().Find(path); }
  play::Robot Player() { return play::Robot(app.App()); }

  engine::Callback<> Note(std::string entry) {
    return {&owner, [this, entry] { diary += entry; }};
  }

  std::string diary;
  engine::Tracked owner;
  TestApp app{&Modules};
};
