/*
 * Checks how the fire brigade's layouts follow one another: the garage with its map, dressing up,
 * and the road. They all live in one scene called "game" and are switched through the single
 * GameManager, so objects and state outlast a change of layout, and many tests look for leftovers
 * from an earlier visit. Timed departures are measured by counting frames until the current layout
 * changes. LayoutsTest and GarageTest are other names for the same fixture, while DressUpTest
 * first moves on to the dressing-up layout.
 */
#include "tests/play/roads/firebrigade/station.h"

#include <gmock/gmock.h>

#include "app/game.h"
#include "engine/audio/started_clips.h"
#include "engine/core/clock.h"
#include "engine/render/sprite.h"
#include "engine/rig/rig.h"
#include "game/firebrigade/dressup/dress_up_controller.h"
#include "game/firebrigade/game_manager.h"
#include "game/firebrigade/garage/alarm_btn_controller.h"
#include "game/firebrigade/input_manager.h"
#include "game/firebrigade/pause_module.h"
#include "game/shell/scene_loader.h"
#include "services/audio/audio_controller.h"
#include "tests/play/roads/shell.h"
#include "tests/support/test_app.h"

using namespace engine;
using Layout = GameManager::Scenes;
using play::FindActive;
using play::InWorld;

namespace {

class StationTest : public testing::Test {
 protected:
  StationTest() {
    app.Start("game");
    app.Frames();
  }

  static Layout Current() { return GameManager::Instance->gSceneName; }
  void GoTo(Layout layout) {
    GameManager::Instance->LayoutTransition(layout);
    robot.UntilUncovered("game");
  }
  /// How long the current layout lasts from now on.
  float SecondsUntilLeft() {
    // Steps single frames until the layout differs from the one at the call. After 1000 frames it
    // gives up and returns their length, so a departure that never comes fails the comparison
    // instead of hanging the test.
    const Layout from = Current();
    int frames = 0;
    for (; Current() == from && frames < 1000; ++frames) app.Frames();
    return static_cast<float>(frames) * clock::kFrame;
  }

  // The app is declared first because the robot is built from it; members are destroyed in
  // reverse, so the robot and the sound record go before the app does.
  TestApp app{app::RegisterGame, {.language = "en"}};
  play::Robot robot{app.App()};
  StartedClips heard;
};

using LayoutsTest = StationTest;

TEST_F(LayoutsTest, OnlyTheFirstIsSeenOrHeardAtTheStart) {
  app.Wait(2);
  EXPECT_THAT(heard.Names(), testing::ElementsAre("Loop 4 song", "pp-18", "station bell"));
  for (const char* other : {"Dress-up", "Road", "Fire"}) EXPECT_FALSE(FindActive(other)) << other;
}

TEST_F(LayoutsTest, AChangeThatIsRefusedLeavesTheButtonsWorking) {
  GameManager::Instance->LayoutTransition(Layout::Maps);
  GameManager::Instance->HideIntersitialScene();
  EXPECT_EQ(app.Claim("Not allowed transition to None"), 1);
  Qor::SceneLoader::SimulateTransition({}, false);
  GameManager::Instance->LayoutTransition(Layout::Road);
  robot.UntilUncovered("game");

  // The request for the road was refused as well, so the player is still in the garage, and its
  // home button has to work.
  EXPECT_EQ(Current(), Layout::Garage);
  play::GoHome(robot);
}

TEST_F(LayoutsTest, AButtonHeldThroughAChangeDoesNotActAndWorksOnTheNextVisit) {
  // The finger goes down before the change and lifts after it. The lift must not count as a tap on
  // the home button, nor may the button stay stuck for the next, complete tap.
  robot.Press("Home");
  GoTo(Layout::Garage);
  robot.Release();
  EXPECT_FALSE(Qor::SceneLoader::IsLoadingLevel());
  play::GoHome(robot);
}

TEST_F(LayoutsTest, TheBannerFollowsTheTargetOfAChange) {
  const auto banner = *Qor::ADS::SmallBannerLifecycle::gameLayouts;
  EXPECT_FALSE(banner->IsBannerVisibleForCurrent());
  EXPECT_EQ(banner->GetBannerPositionForTarget(), BannerPosition::BottomCenter);
  GameManager::Instance->LayoutTransition(Layout::Road);
  // No frame has passed since the request, so the banner must already go by the layout that is
  // being entered, not by the one still shown.
  EXPECT_TRUE(banner->IsBannerVisibleForCurrent());
  EXPECT_EQ(banner->GetBannerPositionForTarget(), BannerPosition::TopRight);
}

TEST_F(LayoutsTest, APauseTableThatIsSentBackOnItsWayInNeverStopsTheTime) {
  GoTo(Layout::Road);
  const auto table = robot.Find<PauseModule>();
  table->On();
  // After 0.2 seconds the table is still on its way in. The second that follows gives a stop of
  // time that was already under way the chance to show itself, and the table the time to get back
  // to its place at height 9.
  app.Wait(0.2f);
  table->Off();
  app.Wait(1);
  EXPECT_EQ(clock::Scale(), 1);
  EXPECT_EQ(table->GetObject().Position().y, 9);
}

TEST_F(LayoutsTest, LeavingUnderThePauseTableRestoresTimeAndSoundForTheNextVisit) {
  GoTo(Layout::Road);
  robot.Tap("Pause");
  // Time scale and sound pause belong to the whole program and outlast the scene. Leaving before
  // time has stopped would not show that they are restored.
  robot.Until("time to stop", [] { return clock::Scale() == 0; });
  robot.Back();
  play::ReachMap(robot);
  EXPECT_EQ(clock::Scale(), 1);
  EXPECT_FALSE(Qor::AudioController::IsPaused());

  play::EnterRoad(robot, "fire-brigade");
  robot.UntilUncovered("game");
  // A second one would mean that the manager of the first visit had survived the scene.
  EXPECT_EQ(FindAll<InputManager>().size(), 1);
  play::GoHome(robot);
}

using GarageTest = StationTest;

TEST_F(GarageTest, AFireAnswersOnlyOnceTheMapHasOpened) {
  // Both taps come before the map has opened and must have no effect: six seconds after the fire
  // appears the garage is still there, and the finger still points at the fire.
  robot.Tap(InWorld{robot.Find<FirePoint>()->GetObject().XY()});
  robot.Tap(InWorld{robot.Find("Skip")->XY()});
  const auto fire = play::AwaitFireOnMap(robot);
  EXPECT_THAT(FindAll<FirePoint>().size(), testing::AnyOf(1, 2));
  robot.Wait(6);
  ASSERT_EQ(Current(), Layout::Garage);
  EXPECT_TRUE(FindActive("Finger"));

  robot.Tap(fire);
  EXPECT_FALSE(FindActive("Finger"));
  EXPECT_NEAR(SecondsUntilLeft(), 2, 0.15f);
  EXPECT_EQ(Current(), Layout::DressUp);
}

TEST_F(GarageTest, LeavingAtOnceBringsNoAlarmToTheMap) {
  robot.Tap("Home");
  robot.Tap("Home");
  play::ReachMap(robot);
  // Drops what the garage itself has played, so that the eight seconds of silence are asked of the
  // map alone.
  heard.Clear();
  robot.Wait(8);
  EXPECT_THAT(heard.Names(), testing::IsEmpty());
  EXPECT_FALSE(Qor::AudioController::IsSoundPlaying("station bell"));
}

TEST_F(GarageTest, SkippingWhileThePointerFliesDepartsOnlyForTheRoad) {
  robot.Tap(play::AwaitFireOnMap(robot));
  robot.Tap("Skip");
  // Without the skip the garage would be left after about 2 seconds for the dressing-up; with it
  // the stay lasts about 6 seconds and leads straight to the road.
  EXPECT_NEAR(SecondsUntilLeft(), 6, 0.15f);
  EXPECT_EQ(Current(), Layout::Road);
  EXPECT_GT(heard.Count("dog bark"), 0);
}

TEST_F(GarageTest, SkippingAfterThePointerHasArrivedDoesNotCutTheDressUpShort) {
  robot.Tap(play::AwaitFireOnMap(robot));
  // The home button disappears once the pointer has arrived. A skip from then on comes too late,
  // and the ten seconds outlast the 6 that a departure for the road would take.
  robot.Until("the departure", [] { return !FindActive("Home"); });
  robot.Tap("Skip");
  robot.Wait(10);
  EXPECT_EQ(Current(), Layout::DressUp);
  EXPECT_EQ(heard.Count("dog bark"), 0);
}

class DressUpTest : public StationTest {
 protected:
  using Stages = DressUpController::Stages;

  DressUpTest() {
    // The layout has to be open before its objects are looked up.
    GoTo(Layout::DressUp);
    story = robot.Find<DressUpController>();
    nubba = robot.Find("Dress-up/Nubba")->Get<Rig>();
  }

  void TapAllPieces() {
    for (const char* piece : {"Helmet", "Jacket", "Trousers", "Boots"}) robot.Tap(piece);
  }

  Ref<DressUpController> story;
  Ref<Rig> nubba;
};

TEST_F(DressUpTest, APieceGoesOnOnlyWhenItIsDroppedOnNubba) {
  const auto helmet = robot.Find("Helmet");
  const Vec3 place = helmet->Position();
  robot.Tap(InWorld{Vec2(place)});
  play::AwaitKit(robot);
  ASSERT_TRUE(helmet->IsActive()) << "it was taken before Nubba had come";

  robot.Press(helmet);
  robot.MoveTo("Drop zone");
  // The finger crosses the drop zone but lifts outside it. Only the place of the lift counts, so
  // the helmet goes back to where it lay and Nubba keeps the hat.
  robot.MoveTo(InWorld{{5, 2}});
  robot.Release();
  robot.Wait(0.6f);
  EXPECT_EQ(helmet->Position(), place);
  EXPECT_EQ(nubba->Attachment("hat"), "hat");

  robot.Drag(helmet, "Drop zone");
  robot.Wait(0.6f);
  EXPECT_FALSE(helmet->IsActive());
  EXPECT_EQ(nubba->Attachment("hat"), "helmet");
  robot.Wait(2);
  EXPECT_EQ(story->Stage(), Stages::stage2);
}

TEST_F(DressUpTest, TheLastPieceLeadsByThePoleAndTheGarageToTheRoad) {
  play::AwaitKit(robot);
  EXPECT_EQ(nubba->Attachment("jacket"), "");
  TapAllPieces();
  robot.Until("the jump", [&] { return story->Stage() == Stages::stage3; });
  EXPECT_EQ(nubba->Attachment("jacket"), "jacket");
  EXPECT_NEAR(SecondsUntilLeft(), 2.55f, 0.15f);

  // From here on only the return to the garage is recorded. "pp-18" belongs to the garage's
  // opening at the start of the game and must not be heard again.
  heard.Clear();
  robot.Find("Garage");
  EXPECT_NEAR(SecondsUntilLeft(), 7.5f, 0.15f);
  EXPECT_EQ(Current(), Layout::Road);
  EXPECT_EQ(heard.Count("pp-18"), 0);
  EXPECT_EQ(heard.Count("turn-out"), 1);
}

TEST_F(DressUpTest, ASecondVisitFindsTheKitAsItLayAndNoStaleDeparture) {
  // The reference and the drawing order are taken before anything is moved. The same object is
  // looked at again on the second visit, since leaving the layout doesn't destroy it.
  const auto boots = robot.Find("Boots")->Get<Sprite>();
  const int order = boots->order;
  play::AwaitKit(robot);
  TapAllPieces();
  robot.Find("Garage");
  robot.UntilUncovered("game");

  GoTo(Layout::DressUp);
  // Long enough for a departure left over from the first visit to strike, which took about 2.55
  // seconds after the jump.
  robot.Wait(10);
  ASSERT_EQ(Current(), Layout::DressUp);
  EXPECT_TRUE(boots->IsRunning());
  EXPECT_EQ(boots->color.a, 1);
  EXPECT_EQ(boots->order, order);
  EXPECT_EQ(nubba->Attachment("foot-left"), "foot-left");
}

TEST_F(DressUpTest, ThePiecesGlowOnlyWhileNobodyTouches) {
  const auto glow = robot.Find("Helmet/Glow")->Get<Sprite>();
  // Touching an empty place holds the glow off too. Had the waiting time run during these 8
  // seconds, the pieces would not still be dark 3 seconds after the lift; they are bright at 4.5
  // seconds and dark again at 7.7.
  robot.Hold(InWorld{{5, 2}}, 8);
  robot.Wait(3);
  EXPECT_EQ(glow->color.a, 0);
  robot.Wait(1.5f);
  EXPECT_NEAR(glow->color.a, 0.96f, 0.001f);
  robot.Wait(3.2f);
  EXPECT_NEAR(glow->color.a, 0, 0.001f);
}

TEST(AlarmButton, SoundsFromTheStartAndToggles) {
  TestApp app{app::RegisterGame, {.language = "en"}};
  app.StartWith(R"(
- name: Siren
  with:
    ui.Image:
    Speaker: {clip: station bell}
    AlarmBtnController: {alarm: ., sprites: [common/ui/buttons#sound-on, common/ui/buttons#blank, common/ui/buttons#sound-off]}
)");
  app.Frames();
  // The state is checked before each toggle, so the first round covers the sound that plays
  // without any tap.
  for (const bool sounding : {true, false, true}) {
    EXPECT_EQ(Qor::AudioController::IsSoundPlaying("station bell"), sounding);
    FindFirst<AlarmBtnController>()->ToggleAlarm();
  }
}

}  // namespace
