/*
 * Plays the road layout through a scripted player and checks buckets, lanes, boosters, barriers,
 * punctures and pausing. The fixture places things right in the truck's path, so a test need not
 * wait for the road to bring them. Speed is read from the movement of one road segment, and the
 * recorded sounds tell how often something happened. Punctures come by chance, so the tests that
 * need one try many times, up to a limit.
 */
#include "engine/scene/templates.h"
#include "game/firebrigade/road/road_location.h"
#include "services/audio/audio_controller.h"
#include "tests/game/firebrigade/rescue_fixture.h"

namespace {

using namespace engine;
using Qor::AudioController;

class RoadTest : public RescueTest {
 protected:
  float TruckY() { return robot.Find("Truck")->Position().y; }

  /// Over one frame in which no segment wraps round.
  float Speed() {
    // The road moves towards smaller x, so the difference is positive. In the frame where the
    // segment wraps round it jumps back to larger x and the difference turns negative; the next
    // frame is then measured instead. A standing road gives 0, which ends the recursion too. Each
    // call uses up at least one frame.
    const Ref<Object> segment = robot.Find("First segment");
    const float before = segment->Position().x;
    robot.Frames();
    const float speed = (before - segment->Position().x) / clock::kFrame;
    return speed < 0 ? Speed() : speed;
  }

  /// Puts a thing right before the wheels, and lets the truck notice it.
  Ref<Object> RunInto(const std::string& thing) {
    const Vec3 place{-0.5f, robot.Find("Look ahead")->Position().y, 0};
    const Ref<Object> object = Instantiate(LoadTemplate("firebrigade/road/" + thing), place);
    robot.Frames(2);
    return object;
  }

  /// Rolls the die until it falls badly, if it can.
  bool TemptFate() {
    // Forgets earlier sounds, so that only a pop from these rolls counts; a caller must read older
    // counts first. Were the chance 3% a roll, 200 rolls would all miss about once in 440 times.
    heard.Clear();
    for (int roll = 0; roll < 200; ++roll) RoadLocation::Instance->PumpActivate();
    return heard.Count("truck pop") > 0;
  }

  void Pump(int strokes) {
    for (int stroke = 0; stroke < strokes; ++stroke) {
      robot.Tap("Pump");
      robot.Wait(0.3f);
    }
  }
};

TEST_F(RoadTest, TwoBucketsEndTheFirstDrive) {
  Enter(Layout::Road);
  robot.Wait(4);
  EXPECT_FALSE(FindFirst<Obstacle>());

  play::FillTheTank(robot);
  EXPECT_EQ(heard.Count("road bucket"), 2);
  EXPECT_EQ(heard.Count("pp-23"), 1);
  EXPECT_FALSE(play::FindActive("Controls"));

  EXPECT_FALSE(RunInto("bucket"));
  EXPECT_EQ(heard.Count("road bucket"), 2);
}

TEST_F(RoadTest, LaterDrivesNeedMoreBucketsUpToTen) {
  Enter(Layout::Road);
  // Each pair is a visit and the buckets it needs: one more than the visit, but no more than ten,
  // so visit 9 and visit 30 both need 10.
  for (const auto& [visit, buckets] : {std::pair{2, 3}, {5, 6}, {6, 7}, {9, 10}, {30, 10}}) {
    Prefs::SetInt(visit_count::kKey, visit);
    GameManager::Instance->LayoutTransition(Layout::Road);
    robot.UntilUncovered("game");
    int taken = 0;
    // The controls vanish once the tank is full, which ends the count. The limit of 20 keeps a
    // tank that never fills from hanging the test.
    for (; play::FindActive("Controls") && taken < 20; ++taken) {
      RunInto("bucket");
      robot.Wait(0.25f);
    }
    EXPECT_EQ(taken, buckets) << "visit " << visit;
  }
}

TEST_F(RoadTest, ButtonsAndKeysSteerWithinTheFourLanes) {
  Enter(Layout::Road);
  for (int tap = 0; tap < 2; ++tap) robot.Tap("Up");
  robot.Wait(0.3f);
  EXPECT_FLOAT_EQ(TruckY(), 0);

  // Three presses lead from the top lane at 0 to the bottom one at -2.4; the fourth must change
  // nothing.
  for (int press = 0; press < 4; ++press) robot.PressKey(Key::Down);
  robot.Wait(0.3f);
  EXPECT_FLOAT_EQ(TruckY(), -2.4f);
  EXPECT_EQ(robot.Find("Truck/Body")->Get<Renderer>()->order, 6);

  OpenPauseTable();
  robot.Tap("Restart");
  robot.UntilUncovered("game");
  EXPECT_EQ(robot.Find("Truck/Body")->Get<Renderer>()->order, 4) << "a new drive starts in the second lane";
}

TEST_F(RoadTest, EachThingActsOnce) {
  Enter(Layout::Road);
  const float cruising = Speed();

  const Ref<Object> booster = RunInto("booster");
  robot.Wait(0.5f);
  EXPECT_GT(Speed(), cruising + 2);
  EXPECT_EQ(heard.Count("road boost"), 1);
  // Unlike a barrier, the booster stays on the road after it has acted, so it has to be cleared
  // away before the next thing is placed.
  booster->Destroy();
  robot.Frames();

  EXPECT_FALSE(RunInto("barrier"));
  EXPECT_NEAR(Speed(), 1.5f, 0.1f);
}

TEST_F(RoadTest, ABarrierCanPunctureATyre) {
  // Visit 30 needs ten buckets, so the tank is far from nearly full, a state that would rule
  // punctures out.
  Enter(Layout::Road, 30);
  for (int bump = 0; bump < 60 && heard.Count("truck pop") == 0; ++bump) {
    RunInto("barrier");
    robot.Wait(0.7f);
  }
  EXPECT_EQ(heard.Count("truck pop"), 1);
}

TEST_F(RoadTest, TenStrokesMendAPunctureEachTime) {
  Enter(Layout::Road, 30);
  const float cruising = Speed();
  for (int puncture = 0; puncture < 2; ++puncture) {
    ASSERT_TRUE(TemptFate());
    robot.Find("Pump");
    robot.PressKey(Key::Down);
    // Nine strokes are one too few: the pump must stay, the truck must stand, and the key pressed
    // above must not have steered it.
    Pump(9);
    robot.Wait(2);
    ASSERT_TRUE(play::FindActive("Pump"));
    EXPECT_EQ(Speed(), 0);
    EXPECT_FLOAT_EQ(TruckY(), 0.82f);

    Pump(1);
    robot.Wait(3.5f);
    EXPECT_FALSE(play::FindActive("Pump"));
    EXPECT_EQ(Camera::Main()->size, 4);
    EXPECT_NEAR(Speed(), cruising, 0.01f);
    robot.Tap("Down");
    robot.Wait(0.3f);
    EXPECT_FLOAT_EQ(TruckY(), -0.8f);

    EXPECT_FALSE(TemptFate()) << "so soon after a repair";
    RoadLocation::Instance->Set_Pause(true);  // nothing else happens to the truck meanwhile
    // A repair protects the truck for a while. The protection runs out during this pause, or the
    // second round could get no puncture.
    robot.Wait(7);
    RoadLocation::Instance->Set_Pause(false);
  }
}

TEST_F(RoadTest, TheCloseUpHasAHomeButtonOfItsOwn) {
  Enter(Layout::Road);
  ASSERT_TRUE(TemptFate());
  robot.Find("Pump");
  EXPECT_FALSE(play::Spot("Left edge/Home").IsOnScreen());
  robot.Tap("Pump/Home");
  play::ReachMap(robot);
}

TEST_F(RoadTest, ANearlyFullTankIsSafeFromPunctures) {
  Enter(Layout::Road, 3);
  // Visit 3 needs four buckets, so three leave the tank one short of full.
  for (int bucket = 0; bucket < 3; ++bucket) {
    RunInto("bucket");
    robot.Wait(0.25f);
  }
  EXPECT_FALSE(TemptFate());
}

TEST_F(RoadTest, TheRoadStandsStillUntilResume) {
  Enter(Layout::Road);
  OpenPauseTable();
  EXPECT_EQ(Speed(), 0);
  EXPECT_FALSE(play::FindActive("Up"));

  robot.Tap("Resume");
  robot.Wait(0.5f);
  EXPECT_GT(Speed(), 3);
  EXPECT_FALSE(AudioController::IsPaused());
}

TEST_F(RoadTest, RestartGivesAMovingDriveWithSoundEvenWhileTheTableSlidesIn) {
  Enter(Layout::Road);
  for (const bool early : {false, true}) {
    if (early) {
      robot.Tap("Pause");
      robot.Until("the button", [&] { return robot.Find("Restart")->Position().y < 1; });
      // The table is still coming down, so the tap aims half a unit below where the button is now.
      robot.Tap(play::InWorld{robot.Find("Restart")->XY() - Vec2{0, 0.5f}});
    } else {
      OpenPauseTable();
      robot.Tap("Restart");
    }
    ASSERT_TRUE(GameManager::Instance->gLoading) << early;
    robot.UntilUncovered("game");
    robot.Wait(1);
    EXPECT_GT(Speed(), 3);
    EXPECT_FALSE(AudioController::IsPaused());
    EXPECT_TRUE(AudioController::IsSoundPlaying("truck engine"));
  }
  // The first drive and two restarts make three, and the stored number is already that of the next
  // visit.
  EXPECT_EQ(visit_count::Stored(), 4);
}

}  // namespace
