/*
 * Supplies the base for tests of the map, the money and the popups: an app with English texts, a
 * robot that steps its frames, and helpers for saved progress. The constructor writes the bare
 * rooms before a test starts the app.
 */
#pragma once

#include <gmock/gmock.h>

#include "app/game.h"
#include "engine/core/prefs.h"
#include "game/shell/level_progression.h"
#include "tests/play/roads/shell.h"
#include "tests/support/test_app.h"

/// The whole game, but each scene that the map leads to is a bare room with the home button and both popups.
class ShellTest : public testing::Test {
 protected:
  ShellTest() {
    for (const char* scene : {"Office", "AirGarageScene", "game", "CarWash", "TireService", "Workshop", "CutsceneStart",
                              "CutsceneMedicineStart", "CutsceneMedicineReefStart", "CutsceneMicroBiologistStart",
                              "CutsceneMicroBiologistReefStart", "CutsceneBioStart", "CutsceneKillThemAllStart",
                              "CutsceneRescueBoatStart"}) {
      StandIn(scene);
    }
  }

  // The three shell templates give every room what the tests look for: the way home and the popups
  // of a finished level.
  void StandIn(const std::string& scene) const {
    app.WriteScene(scene, R"(objects:
      - {name: Main Camera, with: {Camera: }}
      - {name: Events, with: {ui.Router: }}
      - {template: shell/home}
      - {template: shell/next-level}
      - {template: shell/won-panel})");
  }

  // Overwrites the stored count directly, without the steps of a real win, so call it before the
  // map is opened.
  static void SaveProgress(int wins) { engine::Prefs::SetInt(LevelProgression::unlockedLevelCountKey, wins); }

  void StartOnTheMap() {
    app.Start();
    play::ReachMap(robot);
  }

  TestApp app{app::RegisterGame, {.language = "en"}};
  // Declared after the app, whose frames it steps whenever it waits.
  play::Robot robot{[this] { app.Frames(); }};
};
