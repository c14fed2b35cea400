/*
 * Gives ad tests a game whose scenes are small rooms joined by doors. The constructor writes the
 * rooms and picks the device, `Start` brings the game to the menu, and a robot that shares the
 * app's frames walks on, waits and closes ads. Callbacks from `Note` write to a diary, which a
 * test takes to see what happened and in which order.
 */
#pragma once

#include <gmock/gmock.h>

#include "app/game.h"
#include "engine/content/content.h"
#include "engine/device/device.h"
#include "framework/scenes/scene_loader_base.h"
#include "services/ads/ads_manager.h"
#include "tests/play/robot.h"
#include "tests/support/test_app.h"

/// The whole game on a phone, with bare rooms in place of its scenes.
class AdsFixture : public testing::Test {
 protected:
  AdsFixture() {
    // Each pair is a scene and the one behind its door. Three of them form a circle, from the menu
    // to the map to the forest and back; "game" leads to the map.
    for (const auto& [scene, next] :
         {std::pair{"MainMenu", "Map"}, {"Map", "GameForest"}, {"GameForest", "MainMenu"}, {"game", "Map"}}) {
      app.WriteScene(scene, Room(next));
    }
    app.Settings().device = "phone";
    app.Restart();
  }

  /// Until the ad service has started and loaded its ads. The first interstitial is still an interval away.
  void Start() {
    app.Start();
    robot.UntilUncovered("MainMenu");
    robot.Wait(5);
  }

  void WaitOutInterval() { robot.Wait(static_cast<float>(Service().settings.interstitial_interval)); }

  // A room has a single door, so `scene` must be the one it leads to, or the wait ends in `Stuck`.
  // Full-screen ads met on the way are closed by the wait.
  void GoOnTo(std::string_view scene) {
    robot.Tap("Door");
    robot.UntilUncovered(scene);
    robot.Frames();
  }

  void CloseAd() {
    robot.Tap(robot.Find("Ad Close"));
    robot.Frames(2);
  }

  static engine::Ads& Service() { return engine::Ads::Current(); }

  /// As the player sees it; `Undefined` when there is none.
  Qor::BannerPosition Banner() {
    // Lets a change that the test has just made reach the screen before the banner is looked for.
    robot.Frames();
    return play::FindActive("Ad Banner") ? Service().GetBannerPosition() : Qor::BannerPosition::Undefined;
  }

  engine::Callback<> Note(std::string entry) {
    // Each entry ends in a space, so "shown" and then "closed" read as "shown closed ".
    return {&owner, [this, entry] { diary += entry + ' '; }};
  }
  // Empties the diary too, so the next call returns just what was noted since.
  std::string TakeDiary() { return std::exchange(diary, {}); }

  // The diary and the owner are declared before the app and so outlive it: a callback that runs
  // while the app is torn down still finds both.
  std::string diary;
  engine::Tracked owner;
  TestApp app{&app::RegisterGame};
  play::Robot robot{[this] { app.Frames(); }};

 private:
  static std::string Room(std::string_view next) {
    // Doubled braces come out as single ones, and the lone pair at the door's target takes `next`.
    return fmt::format(R"(objects:
      - {{name: Main Camera, at: [0, 0, -10], with: {{Camera: }}}}
      - {{name: Events, with: {{ui.Router: }}}}
      - {{name: Quit, with: {{Qor.QuitMenu: }}}}
      - {{name: Shield, with: {{BoxCollider: , Qor.ADS.BannerPannelCollider: }}}}
      - name: Canvas
        with: {{ui.Canvas: }}
        children:
          - {{name: Door, with: {{ui.Image: , Qor.SceneManagement.GoToSceneButton: {{target: {}}}}}}}
          - {{name: Lift, at: [200, 0], with: {{ui.Image: , MoveBanner: , ui.Button: {{on_click: {{call: MoeToTop}}}}}}}}
          - {{name: Corner, at: [-200, 0], with: {{ui.Image: , Qor.HiddenInformation: }}}})",
                       next);
  }
};
