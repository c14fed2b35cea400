#include <gmock/gmock.h>

#include "app/game.h"
#include "engine/core/prefs.h"
#include "engine/device/device.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "engine/ui/rect.h"
#include "game/firebrigade/game_manager.h"
#include "game/firebrigade/input_base.h"
#include "game/firebrigade/road/road_location.h"
#include "game/firebrigade/timer.h"
#include "game/firebrigade/visit_count.h"
#include "tests/play/roads/firebrigade/rescue.h"
#include "tests/play/robot.h"
#include "tests/support/test_app.h"

namespace {

using namespace engine;
using Layout = GameManager::Scenes;

/// The screen pixels that a sprite button covers.
Box DrawnBox(const Ref<Object>& button) {
  const Box world = button->Get<Sprite>()->Bounds();
  const Camera& camera = *Camera::Main();
  return {Vec2(camera.WorldToScreen({world.min, 0})), Vec2(camera.WorldToScreen({world.max, 0}))};
}

/// What a finger put down there would press first.
Ref<Object> PressedAt(Vec2 pixel) {
  const Vec2 point(Camera::Main()->ScreenToWorld(pixel));
  for (const Ref<Collider>& hit : physics::CollidersAt(point)) {
    if (hit->Get<InputBase>()) return Ref(&hit->GetObject());
  }
  return {};
}

/// The fire brigade on a phone whose screen has the size of the parameter.
class EdgeButtonsTest : public testing::TestWithParam<Pixels> {
 protected:
  EdgeButtonsTest() {
    app.Settings().device = "phone";
    app.Settings().screen_size = GetParam();
    app.Restart();
  }

  /// The rectangle of a shared button in a scene of its own, in pixels.
  Box Shared(std::string_view template_name, std::string_view button) {
    app.StartWith(fmt::format(
        "[{{name: Main Camera, at: [0, 0, -10], with: {{Camera: , ui.Router: }}}}, {{template: {}}}]", template_name));
    app.Frames(2);
    const Box box = robot.Find(button)->Get<ui::Rect>()->WorldBox();
    app.Restart();
    return box;
  }
  Box SharedHome() { return Shared("shell/home", "Home"); }

  void Enter(Layout layout) {
    Prefs::SetInt(visit_count::kKey, 2);
    app.Start("game");
    app.Frames();
    GameManager::Instance->LayoutTransition(layout);
    play::UntilLayoutShows(robot, layout);
  }

  /// Each lies wholly in the safe area, and takes a finger put down at its middle.
  void ExpectWithinReach(std::initializer_list<std::string_view> paths) {
    const Box safe = Device::Current().SafeArea();
    for (std::string_view path : paths) {
      const Ref<Object> button = robot.Find(path);
      const Box box = DrawnBox(button);
      EXPECT_TRUE(safe.Contains(box.min) && safe.Contains(box.max))
          << path << " spans x " << box.min.x << ".." << box.max.x << ", y " << box.min.y << ".." << box.max.y;
      EXPECT_EQ(PressedAt(box.Center()), button) << path;
    }
  }

  /// Within two pixels of the shared home, in size and in place.
  static void ExpectLikeTheSharedHome(const Box& box, const Box& shared) {
    EXPECT_NEAR(box.Size().x, shared.Size().x, 2);
    EXPECT_NEAR(box.Center().x, shared.Center().x, 2);
    EXPECT_NEAR(box.Center().y, shared.Center().y, 2);
  }

  TestApp app{app::RegisterGame, {.language = "en"}};
  play::Robot robot{[this] { app.Frames(); }};
};

TEST_P(EdgeButtonsTest, TheHomeOfEveryLayoutIsTheSharedHomeInSizeAndPlace) {
  const Box shared = SharedHome();
  // A squarer screen shrinks a canvas's controls, but not the buttons in its corners, which keep a share of the height
  // that the scenes are laid out for: the screen's, or on an upright one that of a 4:3 view across its width.
  const float laid_out = std::min(float(GetParam().y), GetParam().x * 3.f / 4);
  EXPECT_NEAR(shared.Size().x / laid_out, 136.f / 720, 1e-3);
  Enter(Layout::Garage);
  for (Layout layout : {Layout::Garage, Layout::DressUp, Layout::Road, Layout::Fire}) {
    GameManager::Instance->LayoutTransition(layout);
    play::UntilLayoutShows(robot, layout);
    const std::string_view home = layout == Layout::Road ? "Left edge/Home" : "Home";
    ExpectWithinReach({home});
    ExpectLikeTheSharedHome(DrawnBox(robot.Find(home)), shared);
  }
}

TEST_P(EdgeButtonsTest, TheRoadsButtonsClearTheCutOutAndWork) {
  const Box pause = Shared("common/ui/pause", "Pause");
  Enter(Layout::Road);
  ExpectWithinReach({"Left edge/Home", "Controls/Pause", "Controls/Up", "Controls/Down"});
  EXPECT_NEAR(DrawnBox(robot.Find("Controls/Pause")).Size().x, pause.Size().x, 2) << "as large as the flights' pause";
  robot.Tap(DrawnBox(robot.Find("Controls/Pause")).Center());
  robot.Until("time to stop", [] { return clock::Scale() == 0; });
  ExpectWithinReach({"Pause table/Leave", "Pause table/Resume", "Pause table/Restart"});
  robot.Tap(DrawnBox(robot.Find("Pause table/Resume")).Center());
  robot.Until("time to run", [] { return clock::Scale() == 1; });
  robot.Tap(DrawnBox(robot.Find("Left edge/Home")).Center());
  // On a phone the way to the map may pass by the rating prompt.
  robot.Until("the way out", [] { return scenes::Active().Name() != "game"; });
}

TEST_P(EdgeButtonsTest, TheCloseUpsHomeFollowsTheCameraInAndIsTheSharedHomeThere) {
  const Box shared = SharedHome();
  Enter(Layout::Road);
  for (int roll = 0; roll < 200 && !play::FindActive("Pump"); ++roll) RoadLocation::Instance->PumpActivate();
  robot.Find("Pump");
  ExpectWithinReach({"Pump/Home"});
  ExpectLikeTheSharedHome(DrawnBox(robot.Find("Pump/Home")), shared);
}

TEST_P(EdgeButtonsTest, TheFiresButtonsAndTheMedalsPanelClearTheCutOut) {
  Enter(Layout::Fire);
  ExpectWithinReach({"Home", "Pause"});
  robot.Tap(DrawnBox(robot.Find("Pause")).Center());
  robot.Until("time to stop", [] { return clock::Scale() == 0; });
  robot.Tap(DrawnBox(robot.Find("Pause table/Resume")).Center());
  robot.Until("time to run", [] { return clock::Scale() == 1; });
  const Ref<Timer> ring = robot.Find<Timer>();
  ring->StopTimer();
  ring->StartTimer(1);
  play::AwaitMedals(robot);
  ExpectWithinReach({"Finish table/Again", "Finish table/To the map"});
}

// An upright window shows more above the layouts than a landscape screen does.
TEST(UprightScreen, TheTablesThatWaitAboveTheLayoutsStayOutOfSight) {
  TestApp app{app::RegisterGame, {.screen_size = {900, 1200}, .language = "en"}};
  play::Robot robot{[&] { app.Frames(); }};
  Prefs::SetInt(visit_count::kKey, 2);
  app.Start("game");
  app.Frames();
  const std::pair<Layout, std::vector<std::string_view>> layouts[] = {{Layout::Road, {"Pause table", "Too late"}},
                                                                      {Layout::Fire, {"Pause table", "Finish table"}}};
  for (const auto& [layout, tables] : layouts) {
    GameManager::Instance->LayoutTransition(layout);
    play::UntilLayoutShows(robot, layout);
    const float top = Camera::Main()->View().max.y;
    for (std::string_view table : tables) {
      for (const Ref<Sprite>& sprite : robot.Find(table)->GetAllInChildren<Sprite>()) {
        EXPECT_GE(sprite->Bounds().min.y, top - 1e-4f) << table << "/" << sprite->Name();
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, EdgeButtonsTest,
                         testing::Values(Pixels{1024, 768}, Pixels{1280, 720}, Pixels{1600, 720}, Pixels{900, 1200}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
