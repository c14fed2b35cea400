/*
 * Tests the windows that end a level: the next-level popup, the won panel and a closable window
 * built in a scene of its own. Most tests start in the bare Office room from ShellTest, open a
 * popup directly through its static call, and then tap as a player would. They check that a popup
 * can't be left too early, skipped or passed twice, and that the win is counted once and the map
 * reached.
 */
#include "engine/audio/started_clips.h"
#include "engine/ui/control.h"
#include "game/shell/next_level.h"
#include "game/shell/scene_loader.h"
#include "game/shell/scenes.h"
#include "game/shell/won_panel.h"
#include "tests/game/shell/shell_fixture.h"
#include "tests/play/roads/roads.h"

namespace popups_test {

using namespace engine;
using Qor::SceneLoader;
using Qor::Scenes;

// A point clear of the windows' buttons, for taps beside them.
const Vec2 kBackground{1200, 80};

class Popups : public ShellTest {
 protected:
  void StartInAGame() {
    app.Start("Office");
    robot.UntilUncovered("Office");
  }

  static int StarsShown() {
    // The double negation turns each found or missing star into 1 or 0, so the sum is the number
    // of active stars.
    return !!play::FindActive("Left/Star") + !!play::FindActive("Middle/Star") + !!play::FindActive("Right/Star");
  }

  // Appends rather than sets, so notes shows which callbacks ran and how often: a second run of
  // "on" would read "onon".
  Callback<> Note(std::string what) {
    return {&listener, [this, what] { notes += what; }};
  }

  Tracked listener;
  std::string notes;
};

TEST_F(Popups, NextLevelFreezesTheGameUntilItsButtonIsReadyAndTapped) {
  StartInAGame();
  const StartedClips started;
  NextLevel::Show(Note("replaced"));
  // The second call replaces the first one's callback, so "replaced" must never turn up in notes.
  NextLevel::Show(Note("on"));
  const float frozen_at = clock::Time();
  // Too soon for the button: the tap below must be ignored and the callback not run.
  robot.Wait(0.35f);
  robot.Tap("Next");
  EXPECT_EQ(notes, "");

  robot.Wait(1);
  robot.Tap("Home");
  robot.Back();
  EXPECT_FALSE(SceneLoader::IsLoadingLevel()) << "it would leave the map frozen";
  // The robot's waits go on while game time stands still, so an equal time shows that the freeze
  // has held throughout.
  EXPECT_EQ(clock::Time(), frozen_at);

  play::PassNextLevel(robot);
  EXPECT_EQ(notes, "on");
  EXPECT_EQ(clock::Scale(), 1);
  EXPECT_FALSE(play::FindActive("Next"));
  EXPECT_EQ(started.Count("victory"), 2);

  robot.Back();
  robot.UntilUncovered("Map");
}

TEST_F(Popups, WonPanelPopsItsStarsInTurnAndSurvivesATapBesideIt) {
  StartInAGame();
  const StartedClips started;
  EXPECT_FALSE(play::FindActive("Won"));
  WonPanel::Open(2, Scenes::Map);
  robot.Wait(0.1f);
  // Sampled at 0.1, 0.3, 0.5 and 0.7 seconds. The last sample repeats 2, since a third star must
  // not follow.
  for (const int expected : {0, 1, 2, 2}) {
    EXPECT_EQ(StarsShown(), expected);
    robot.Wait(0.2f);
  }

  robot.Tap(kBackground);
  robot.Wait(1);
  EXPECT_TRUE(WonPanel::instance->isOpened());
  // A tap beside the panel must neither close it nor leave a star at a size other than its full
  // one.
  EXPECT_EQ(robot.Find("Middle/Star")->LocalScale(), Vec3{1});
  EXPECT_EQ(started.Count("StarRecieve"), 1);
}

TEST_F(Popups, NeitherHomeNorTheBackKeyLosesAWin) {
  StartInAGame();
  WonPanel::Open(3, Scenes::Map);
  // Both ways out are refused while the panel is open; the win is counted when the panel is
  // passed.
  robot.Tap("Home");
  robot.Back();
  EXPECT_FALSE(SceneLoader::IsLoadingLevel());

  play::PassWonPanel(robot);
  robot.UntilUncovered("Map");
  EXPECT_EQ(play::LevelCounter(), 1);
  robot.Back();
  robot.UntilUncovered("MainMenu");
}

TEST_F(Popups, ATimersSwitchGivesWayToTheWayHome) {
  StartInAGame();
  robot.Back();
  // Comes while the change to the map is running and has to be dropped. The same call works once
  // the map is uncovered.
  Qor::GoOnTo(Scenes::MainMenu);
  robot.UntilUncovered("Map");
  Qor::GoOnTo(Scenes::MainMenu);
  robot.UntilUncovered("MainMenu");
}

TEST_F(Popups, ADoubleTapOnNextUnlocksOneLevel) {
  StartInAGame();
  WonPanel::Open(3, Scenes::MainMenu);
  // Opened again with another target: the later one, the map, is where Next leads.
  WonPanel::Open(3, Scenes::Map);
  robot.Wait(1);
  const Ref<ui::Button> next = robot.Find("Next")->Get<ui::Button>();
  robot.Tap(next);
  robot.Tap(next);
  next->on_click();  // as if no fade had been there to take the second tap
  robot.UntilUncovered("Map");
  EXPECT_EQ(play::LevelCounter(), 1);
}

TEST_F(Popups, ARobotPassesBothOnItsWayBackToTheMapOnAPhone) {
  const auto win = [](play::Robot& player) {
    player.UntilUncovered("Office");
    // Chained as at the end of a level: the won panel opens from the popup's callback, and Travel
    // accepts the trip only if the level counter has risen.
    NextLevel::Show([] { WonPanel::Open(3, Scenes::Map); });
    play::PassNextLevel(player);
    play::PassWonPanel(player);
  };
  app.Settings().device = "phone";
  app.Restart();
  app.Start();
  for (int wins = 1; wins <= 2; ++wins) {
    play::Travel(robot, {"flight-forest", win});
    EXPECT_EQ(play::LevelCounter(), wins);
  }
}

TEST_F(Popups, AWindowClosesByItsButtonOrItsBackgroundEvenWhileTimeStandsStill) {
  // The window component sits on the Canvas and not on the Panel, which starts inactive, so the
  // component is awake before its panel is first shown.
  app.StartWith(R"(
    - {name: Events, with: {ui.Router: }}
    - name: Canvas
      with:
        ui.Canvas:
        WonPopupWindow: {m_Panel: ./Panel, m_Container: ./Panel/Card, m_Background: ./Panel/Shade,
                         m_CloseButton: ./Panel/Card/Close}
      children:
        - name: Panel
          active: false
          with: {ui.Rect: {anchor: Fill}}
          children:
            - {name: Shade, with: {ui.Rect: {anchor: Fill}, ui.Image: }}
            - {name: Card, children: [{name: Close, template: common/ui/button}]})");
  robot.UntilUncovered("Test");
  // Opening and closing must both finish within 0.25 seconds of real time, as game time gives them
  // nothing.
  clock::SetScale(0);
  const Ref<WonPopupWindow> window = WonPopupWindow::instance;

  // The window is opened once for each way out, so the second round also shows that it can be
  // opened again after closing.
  for (const play::Spot& way_out : {play::Spot("Close"), play::Spot(kBackground)}) {
    window->Show();
    robot.Wait(0.25f);
    EXPECT_EQ(window->container()->LocalScale(), Vec3{1});

    robot.Tap(way_out);
    window->Show();  // it is still open while it shrinks, so this does nothing
    robot.Wait(0.25f);
    EXPECT_FALSE(window->isOpened());
    EXPECT_FALSE(play::FindActive("Panel"));
  }
}

}  // namespace popups_test
