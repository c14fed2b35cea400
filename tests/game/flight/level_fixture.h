#pragma once

#include <gmock/gmock.h>

#include "app/game.h"
#include "engine/audio/started_clips.h"
#include "engine/core/prefs.h"
#include "engine/particles/particles.h"
#include "engine/render/camera.h"
#include "game/flight/level/player.h"
#include "game/shell/scene_loader.h"
#include "game/shell/scenes_fwd.h"
#include "tests/play/robot.h"
#include "tests/support/test_app.h"

/// The whole game, flying the balloon over bare ground.
class LevelFixture : public testing::Test {
 protected:
  static constexpr int kTaught = 3;

  LevelFixture() {
    app.Start();
    robot.UntilUncovered("MainMenu");
    engine::Prefs::SetInt("TutorialInGame", kTaught);
  }

  /// A level with these further `objects`. Unless it scrolls, the aircraft hangs at (-3.5, 0.8) and the camera at 0.
  void Open(std::string_view objects = {}, bool scrolls = false);
  void Enter(Qor::Scenes scene);

  static engine::Object& Aircraft() { return QorStudio::Player::instance->GetObject(); }
  static float CameraX() { return engine::Camera::Main()->GetObject().Position().x; }
  /// By its path from the top of the scene, active or not.
  static engine::Ref<engine::Object> At(std::string_view path) { return engine::scenes::Active().Top().Find(path); }

  /// How often the aircraft is hit within that time.
  int HitsWithin(float seconds) {
    const auto smoke = Aircraft().Find("Smoke")->Get<engine::Particles>();
    int hits = 0;
    for (int frame = 0; frame < seconds * 60; ++frame) {
      app.Frames();
      hits += smoke->Count() > 0;
      if (smoke->Count() > 0) smoke->Stop();
      smoke->Clear();
    }
    return hits;
  }

  TestApp app{app::RegisterGame, {.language = "en"}};
  play::Robot robot{app.App()};
  engine::StartedClips sounds;
};
