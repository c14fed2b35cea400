/*
 * Plays the burning street of the fire brigade, from the rescue of the animals through the hose
 * and the fires to the medals, and checks what happens when time runs out or the player leaves
 * halfway. Most tests enter at a chosen layout with a chosen visit count, which sets how full the
 * street is, up to six animals and six fires. The animals come first: the hose arrives only after
 * they are down. Medals then tell the outcome: three for everything, two for the animals alone,
 * none when nothing was scored in time.
 */
#include <functional>
#include <set>

#include "engine/core/screen.h"
#include "engine/rig/rig_renderer.h"
#include "framework/analytics/analytics_manager.h"
#include "game/firebrigade/fire/fire_car.h"
#include "game/firebrigade/fire/fire_location.h"
#include "game/firebrigade/input_manager.h"
#include "game/firebrigade/road/road_location.h"
#include "game/kit/get_screen.h"
#include "services/audio/audio_controller.h"
#include "tests/game/firebrigade/rescue_fixture.h"
#include "tests/play/roads/firebrigade/rescue.h"

namespace {

using namespace engine;
using testing::ElementsAre;

class FireTest : public RescueTest {
 protected:
  // Filters the windows by a member function passed in. The result is a snapshot: a window drops
  // out of a later call once its animal is taken or its fire is out, so tests that need it
  // afterwards keep the earlier list.
  static std::vector<Ref<Window>> WindowsWith(bool (Window::*has)() const) {
    std::vector<Ref<Window>> windows = FindAll<Window>();
    std::erase_if(windows, [has](const Ref<Window>& window) { return !((*window).*has)(); });
    return windows;
  }
  static std::vector<Ref<Window>> Animals() { return WindowsWith(&Window::Personage_t); }
  static std::vector<Ref<Window>> Fires() { return WindowsWith(&Window::Fire_t); }

  std::string Count(const std::string& counter) { return robot.Find(counter + "/Count")->Get<ui::Text>()->text; }

  /// Winds the ring on, so that it runs out after that many seconds.
  void LeaveOnly(int seconds) {
    // The countdown under way is stopped before the new one starts. A value of 0 ends the time
    // practically at once.
    const Ref<Timer> ring = robot.Find<Timer>();
    ring->StopTimer();
    ring->StartTimer(seconds);
  }
};

TEST_F(FireTest, SixAnimalsFromEveryFloorReachThePavementAndSixFiresGoOutInTime) {
  Enter(Layout::Fire, 40);
  const auto animals = Animals();
  ASSERT_EQ(animals.size(), 6);
  ASSERT_EQ(Fires().size(), 6);

  play::RescueTheAnimals(robot);
  // The last animal is down, but the hose must not be there yet; PutOutTheFires has to wait for
  // it.
  EXPECT_FALSE(FindFirst<Hose>());
  play::PutOutTheFires(robot);
  for (const Ref<Window>& window : animals) EXPECT_NEAR(window->PersonageTransform().Position().y, -3.2f, 0.001f);
  EXPECT_EQ(heard.Count("pp-27"), 1);
  EXPECT_EQ(play::AwaitMedals(robot), 3);
  // Each counter reads like "x6", so joining the two texts checks both at once.
  EXPECT_EQ(Count("Fires") + Count("Animals"), "x6x6");
}

TEST_F(FireTest, AFullStreetGivesEachAnimalASkinOfItsOwnWhereverTheWindowsFall) {
  Enter(Layout::Fire, 6);
  // Entering the same layout again deals a new street. Six skins in the set mean that no two
  // animals share one, and six rounds make a lucky draw unlikely.
  for (int street = 0; street < 6; ++street) {
    std::set<std::string> skins;
    for (const Ref<Window>& window : Animals()) skins.insert(window->PersonageAnimation().Skin());
    EXPECT_EQ(skins.size(), 6u);
    GameManager::Instance->LayoutTransition(Layout::Fire);
    play::UntilLayoutShows(robot, Layout::Fire);
  }
}

TEST_F(FireTest, TheLadderEndsAtTheSillOfEachFloor) {
  Enter(Layout::Fire, 6);
  robot.Wait(2);
  const Ref<Object> top = robot.Find("Third");
  for (const Ref<Window>& window : Animals()) {
    robot.Tap(window);
    robot.Until("the climb", [&] { return window->PersonageAnimation().CurrentClip() == "Les"; });
    // The point 1.8 along the top section's own x axis is the ladder's end, turned into world
    // space with the ladder's tilt. It is measured just as the climb begins, and should lie
    // straight below the window's middle by about half a unit.
    const Vec2 gap = Vec2(top->ToWorld({1.8f, 0, 0})) - window->GetObject().XY();
    EXPECT_NEAR(gap.x, 0, 0.01f);
    EXPECT_NEAR(gap.y, -0.5f, 0.2f);
    // The truck ignores a tap while it is busy, so the next window has to wait until it is free.
    robot.Until("the truck", [] { return !(*FireLocation::Instance)->CarIsOccupied(); });
    robot.Wait(0.5f);
  }
}

TEST_F(FireTest, UnderEveryWindowTheWholeTruckStaysInSight) {
  for (const Pixels& size : {Pixels{1024, 768}, {1280, 720}, {1600, 720}}) {
    screen::Resize(size);
    Enter(Layout::Fire, 6);
    robot.Wait(2);
    const Ref<FireCar> truck = FindFirst<FireCar>();
    const Ref<RigRenderer> body = robot.Find("Truck/Body/Picture")->Get<RigRenderer>();
    const Ref<Object> foot = robot.Find("Truck/Body/Ladder foot");
    for (const Ref<Window>& window : FindAll<Window>()) {
      const float x = window->GetObject().Position().x;
      // Drives the truck directly instead of tapping, so that windows with no animal are tried as
      // well. The ladder's foot must stand under the window while both ends of the body stay on
      // the screen.
      truck->DriveUnder(x);
      robot.Wait(0.6f);
      EXPECT_NEAR(foot->Position().x, x, 0.01f) << size.x << " wide";
      EXPECT_GE(body->Bounds().min.x, GetScreen::left()) << size.x << " wide, under " << x;
      EXPECT_LE(body->Bounds().max.x, GetScreen::right()) << size.x << " wide, under " << x;
    }
  }
  // Puts the size back for whatever runs next in the same process.
  screen::Resize({1280, 720});
}

TEST_F(FireTest, TheTruckServesOneAnimalAtATime) {
  Enter(Layout::Fire, 2);
  // A fire is no errand for the truck, so this tap must leave it free for the animals.
  robot.Tap(Fires()[0]);
  EXPECT_FALSE((*FireLocation::Instance)->CarIsOccupied());
  // Both animals are tapped in turn with no wait for the first rescue. Only the first tap is
  // taken, so one animal is left at its window.
  for (const Ref<Window>& window : Animals()) robot.Tap(window);
  EXPECT_EQ(Animals().size(), 1);
}

TEST_F(FireTest, AFireNeedsNearlyThreeSecondsOfWaterOnIt) {
  Enter(Layout::Fire, 1);
  play::RescueTheAnimals(robot);
  robot.UntilStill(robot.Find<Hose>());
  const Ref<Window> window = Fires()[0];
  const Vec2 fire = window->GetObject().XY();

  // Four seconds of water 1.1 below the fire must not count, or it would be out before the real
  // attempt.
  robot.Hold(play::InWorld{fire - Vec2{0, 1.1f}}, 4);
  robot.Hold(play::InWorld{fire}, 1.5f);
  EXPECT_NEAR(robot.Find("Progress/Fill")->Get<ui::Image>()->FillAmount(), 0.42f, 0.06f);
  robot.Wait(3);  // the nozzle rests on it, dry
  // Brings the water on the fire to 1.5 + 1.25 = 2.75 seconds, and it still burns; 0.2 more makes
  // 2.95 and puts it out. The dry pause between neither adds to the progress nor takes it away.
  robot.Hold(play::InWorld{fire}, 1.25f);
  EXPECT_TRUE(window->Fire_t());
  robot.Hold(play::InWorld{fire}, 0.2f);
  EXPECT_FALSE(window->Fire_t());
}

TEST_F(FireTest, TheRingStandsStillUnderThePauseTable) {
  Enter(Layout::Fire);
  robot.Wait(3);
  const Ref<Timer> ring = robot.Find<Timer>();
  OpenPauseTable();
  // Read once the clock's scale is 0, so the ring must show exactly this value two seconds later.
  const float left = ring->AmountFloat();
  robot.Wait(2);
  EXPECT_EQ(ring->AmountFloat(), left);
  robot.Tap("Resume");
  robot.Wait(1);
  EXPECT_LT(ring->AmountFloat(), left);
}

TEST_F(FireTest, LeftAloneItEndsOnceWithoutAMedalAndTheNextFireIsPlayable) {
  Enter(Layout::Fire, 2);
  robot.Find("Idle hint");
  // Nobody touches anything, so the ring has to run its whole length; the 130 at the end allows
  // for that.
  robot.Until(
      "the ring", [] { return (*FireLocation::Instance)->End(); }, 130);
  EXPECT_EQ(play::AwaitMedals(robot), 0);
  EXPECT_EQ(Count("Fires") + Count("Animals"), "x0x0");
  EXPECT_EQ(heard.Count("road try again"), 1);
  // An animal is still at its window behind the finish table, but the truck must no longer answer.
  robot.Tap(Animals()[0]);
  EXPECT_FALSE((*FireLocation::Instance)->CarIsOccupied());

  robot.Tap("Again");
  play::UntilLayoutShows(robot, Layout::Road);
  play::FillTheTank(robot);
  robot.Tap("To the fire");
  play::UntilLayoutShows(robot, Layout::Fire);
  // The fire before had the count at 2. Three animals and three fires now show that a lost fire
  // moves the count on too.
  EXPECT_EQ(Animals().size(), 3);
  EXPECT_EQ(Fires().size(), 3);
  play::RescueTheAnimals(robot);
  play::PutOutTheFires(robot);
  EXPECT_EQ(play::AwaitMedals(robot), 3);
}

TEST_F(FireTest, TheNextFireHintsAtItsAnimalsAgain) {
  Enter(Layout::Fire, 1);
  play::RescueTheAnimals(robot);
  robot.Wait(15);  // the hints run out of animals and move on
  // A new fire without leaving the scene: hints that had already moved past the animals must start
  // with them again.
  GameManager::Instance->LayoutTransition(Layout::Fire);
  robot.UntilUncovered("game");
  robot.Find("Idle hint");
}

TEST_F(FireTest, SavedAnimalsAloneWinTwoMedals) {
  Enter(Layout::Fire, 1);
  play::RescueTheAnimals(robot);
  // The hose shows that the animals have been scored. Only then is the time cut short, with the
  // fire still burning, which leaves two medals.
  robot.Find<Hose>();
  LeaveOnly(1);
  EXPECT_EQ(play::AwaitMedals(robot), 2);
}

TEST_F(FireTest, NothingScoresOrStartsOnceTimeIsUp) {
  Enter(Layout::Fire, 1);
  robot.Wait(2);
  play::RescueTheAnimals(robot);
  // Here the animal is down but its score is still due when time runs out. It must not come late:
  // no ding, no medal, and no hose in the five seconds after.
  LeaveOnly(0);
  EXPECT_EQ(play::AwaitMedals(robot), 0);
  robot.Wait(5);
  EXPECT_FALSE(FindFirst<Hose>());
  EXPECT_EQ(heard.Count("rescue ding"), 0);
}

TEST_F(FireTest, TheRingRunningOutDuringThePraiseFinishesOnlyOnce) {
  Enter(Layout::Fire, 1);
  play::RescueTheAnimals(robot);
  play::PutOutTheFires(robot);
  // Everything is already won and the praise is under way. The ring running out now must not bring
  // a second finish, so "victory" sounds once.
  LeaveOnly(1);
  robot.Wait(5);
  EXPECT_EQ(play::AwaitMedals(robot), 3);
  EXPECT_EQ(heard.Count("victory"), 1);
}

TEST_F(FireTest, LeavingAtOnceBringsNoSirenOrVoiceToTheMap) {
  Enter(Layout::Fire);
  robot.Tap("Home");
  play::ReachMap(robot);
  robot.Wait(5);
  EXPECT_EQ(heard.Count("rescue siren") + heard.Count("pp-26"), 0);
}

TEST_F(FireTest, LeavingWhileAStepIsStillDueLeavesTheMapInPeace) {
  // The dressing story, the button after the road's last voice, and the finish table after the praise.
  const std::function<void()> moments[] = {
      [&] { Enter(Layout::DressUp); },
      [&] {
        Enter(Layout::Road);
        RoadLocation::Instance->End();
      },
      [&] {
        Enter(Layout::Fire);
        play::RescueTheAnimals(robot);
        play::PutOutTheFires(robot);
      },
  };
  for (const auto& reach_the_moment : moments) {
    reach_the_moment();
    robot.Tap("Home");
    play::ReachMap(robot);
    // Sounds made on the way to the map are allowed, so counting starts only here; the ten seconds
    // after must be silent.
    heard.Clear();
    robot.Wait(10);
    EXPECT_THAT(heard.Names(), testing::IsEmpty());
  }
}

TEST_F(FireTest, TheBackKeyLeadsFromEveryLayoutToACalmMap) {
  for (const Layout layout : {Layout::Garage, Layout::DressUp, Layout::Road, Layout::Fire}) {
    Enter(layout);
    robot.Wait(1.5f);
    robot.Back();
    play::ReachMap(robot);
    play::CheckMapIsCalm(robot);
    // Audio left paused or an object left in focus would outlive the layout and spoil the map or
    // the next visit.
    EXPECT_FALSE(Qor::AudioController::IsPaused()) << NameOf(layout);
    EXPECT_FALSE(InputManager::Instance->HasFocusedObjects()) << NameOf(layout);
  }
}

TEST(FireBrigade, AnAnimalFromAnOuterWindowLandsWithinANarrowScreen) {
  TestApp app{app::RegisterGame, {.screen_size = {1024, 768}, .language = "en"}};
  play::Robot robot(app.App());
  app.Start("game");
  app.Frames();
  GameManager::Instance->LayoutTransition(GameManager::Scenes::Fire);
  play::UntilLayoutShows(robot, GameManager::Scenes::Fire);
  robot.Wait(2);

  Prefs::SetInt(visit_count::kKey, visit_count::kMostRescues);  // so that the hose stays away
  for (const char* outer : {"Left house/Lower left", "Right house/Lower right"}) {
    const Ref<Window> window = robot.Find(outer)->Get<Window>();
    for (int rescue = 0; rescue < 4; ++rescue) {
      // Puts a new animal into the same window, so one street serves for four rescues from each
      // side.
      window->Init(Window::kAnimal, "CatGirl", (*FireLocation::Instance)->Get<HintScript>(), 0);
      robot.Frames(3);
      robot.Tap(window);
      robot.Until("the rescue", [] { return !(*FireLocation::Instance)->CarIsOccupied(); });
      // The absolute value covers both edges with one check, and 0.6 units must remain between the
      // animal's position and the edge.
      EXPECT_LT(std::abs(window->PersonageTransform().Position().x), GetScreen::right() - 0.6f) << outer;
    }
  }
}

TEST(FireBrigade, IsPlayedFromTheMapAndBackByTouch) {
  TestApp app{app::RegisterGame, {.device = "phone", .language = "en"}};
  play::Robot robot(app.App());
  app.Start();
  play::EnterRoad(robot, "fire-brigade");
  robot.UntilScene("game");
  robot.Frames(2);

  std::vector<std::string> screens;
  const Tracked listener;
  const auto note = [&](const std::string& event, const Qor::AnalyticsManager::Fields& fields) {
    // Counts a screen only while the game manager exists, so those of the map stay out of the
    // list.
    if (event == "LogScreen" && GameManager::Instance)
      screens.push_back(Qor::AnalyticsManager::TextOf(fields[0].value));
  };
  Qor::AnalyticsManager::OnLogEvent() += {&listener, note};
  play::PlayFireBrigade(robot);
  EXPECT_THAT(screens, ElementsAre("DressUp", "Garage", "Road", "Fire"));

  play::ReachMap(robot);
  // One whole visit leaves the stored count at 2, while the level counter does not move.
  EXPECT_EQ(visit_count::Stored(), 2);
  EXPECT_EQ(play::LevelCounter(), 0);
}

}  // namespace
