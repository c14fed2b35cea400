/*
 * Plays the car wash with presses and drags, from the hose through the brush and the squeegee to
 * the fan, and checks the tools' places, the sounds, the stage and the level counter. The fixture
 * starts the real scene and waits for the Foam stage, so each test begins with the hose; WashUntil
 * plays through the stages before the one a test is about. Stages are compared by size, so the
 * order in which they are declared matters here.
 */
#include "tests/play/roads/carservice/car_wash.h"

#include "engine/audio/started_clips.h"
#include "engine/core/chance.h"
#include "game/carservice/wash/foam.h"
#include "services/audio/audio_controller.h"
#include "tests/game/carservice/car_fixture.h"
#include "tests/play/roads/roads.h"

namespace {

using namespace CarWashScene;
using play::InWorld;
using Qor::AudioController;
using Stages = CarWashController::Stages;

class CarWashTest : public CarFixture {
 protected:
  CarWashTest() {
    app.Start("CarWash");
    car = At("Car")->Get<Car>();
    play::UntilWashStage(robot, Stages::Foam);
  }

  static Stages Stage() { return engine::FindFirst<CarWashController>()->Stage(); }
  // Either clip counts as a loop, so a false result means that both are silent.
  static bool ALoopSounds() {
    return AudioController::IsSoundPlaying("water") || AudioController::IsSoundPlaying("carWash_2_loop");
  }

  // Sprays first whatever the target, so it must be called from the Foam stage. A tool is used
  // only when the target lies beyond its stage: for Cleaner the brush is pushed, but the squeegee
  // is left to the test.
  void WashUntil(Stages stage) {
    play::SprayFoam(robot);
    robot.Release();
    if (stage > Stages::WashCloth) play::PushBrush(robot);
    if (stage > Stages::Cleaner) play::PushSqueegee(robot);
    play::UntilWashStage(robot, stage);
    app.Wait(0.6f);
  }

  engine::Ref<Car> car;
};

TEST_F(CarWashTest, TheHoseComesToTheFingerAndFoamsOnlyBareCar) {
  robot.Press(InWorld{{-2, 3}});
  // The hose sets out from (4.7, 1.5), and the water starts only when it has reached the finger.
  app.Wait(0.3f);
  EXPECT_FALSE(ALoopSounds());
  app.Wait(2);
  EXPECT_THAT(At("Hose")->XY(), IsAt(-2, 3));
  EXPECT_TRUE(ALoopSounds());
  // This spot is off the car, so two seconds there leave no foam.
  EXPECT_TRUE(car->foamBubbles.empty());

  robot.MoveTo(InWorld{{3, -2}}, 0.05f);
  app.Wait(2);
  // Two seconds over one spot of the car make a single bubble, since foam is not laid on foam.
  EXPECT_EQ(car->foamBubbles.size(), 1u);
  robot.Release();
  EXPECT_FALSE(ALoopSounds());
}

TEST_F(CarWashTest, AQuickTapElsewhereStartsNoSpray) {
  robot.Tap(InWorld{{-2, 3}});
  app.Wait(2);
  EXPECT_FALSE(ALoopSounds());
  // The finger was gone before the hose could arrive, so the hose ends at its starting place.
  EXPECT_THAT(At("Hose")->XY(), IsAt(4.7f, 1.5f));
}

TEST_F(CarWashTest, ATouchJustAfterTheLastBubbleLeavesNoWaterRunning) {
  play::SprayFoam(robot);
  robot.Release();
  // Made after the spraying, so that its water is not counted. It also catches a sound that starts
  // and stops again within the wait, which a look at the end would miss.
  const engine::StartedClips clips;
  robot.Press("Hose");
  app.Wait(2);
  EXPECT_EQ(Stage(), Stages::WashCloth);
  EXPECT_EQ(clips.Count("water"), 0);
  EXPECT_EQ(car->foamBubbles.size(), 15u);
}

TEST_F(CarWashTest, AHoseThatIsPutAwayFallsSilent) {
  robot.Press("Hose");
  // Without sound here, the silence checked below would prove nothing.
  ASSERT_TRUE(ALoopSounds());
  At("Hose")->SetActive(false);
  EXPECT_FALSE(ALoopSounds());
}

TEST_F(CarWashTest, TheBrushGoesOnlyRightAndWipesHalfAUnitAhead) {
  WashUntil(Stages::WashCloth);
  robot.Press("Brush");
  robot.MoveTo(InWorld{{0.2f, 0}});
  // The finger goes back to -3 but the brush stays at 0.2, the furthest it has been.
  robot.MoveTo(InWorld{{-3, 0}});
  EXPECT_THAT(At("Brush")->XY(), IsAt(0.2f, -1.5f));
  // The mask stands 6 units behind the brush: 0.2 - 6 = -5.8.
  EXPECT_THAT(At("Wet mask")->XY(), IsAt(-5.8f, 0));
  app.Wait(1.1f);
  // Wiping reaches x = 0.2 + 0.5 = 0.7, which takes in the bubble at 0.55. Of the 15 bubbles, 7
  // are gone.
  EXPECT_EQ(car->foamBubbles.size(), 8u) << "the bubble at x = 0.55 has gone too";
  // Wiped bubbles must leave the scene as well as the car's list.
  EXPECT_EQ(At("Car")->GetAllInChildren<Foam>().size(), 8u);
}

TEST_F(CarWashTest, TheSqueegeeMustGoAllTheWay) {
  WashUntil(Stages::Cleaner);
  // The goal lies between x = 4.9 and x = 5.05, and waiting just short of it does not help. The
  // second drag goes on from where this one stopped.
  robot.Drag("Squeegee", InWorld{{4.9f, 0}});
  app.Wait(1);
  EXPECT_EQ(Stage(), Stages::Cleaner);
  robot.Drag("Squeegee", InWorld{{5.05f, 0}});
  app.Wait(1);
  EXPECT_EQ(Stage(), Stages::Fan);
  EXPECT_FALSE(ALoopSounds());
  EXPECT_EQ(car->DirtSprite()->color.a + car->DirtySprite()->color.a, 0);
}

TEST_F(CarWashTest, EachToolIsOutOfSightBeforeItIsPutAway) {
  WashUntil(Stages::Fan);
  for (const char* tool : {"Hose/Gun", "Brush", "Squeegee/Blade"}) EXPECT_GT(At(tool)->XY().y, 7) << tool;
}

TEST_F(CarWashTest, MashingTheFanUnlocksOneLevelAndTheMapIsSafeToTap) {
  const int counter = play::LevelCounter();
  WashUntil(Stages::Fan);
  // Clears the story entries logged so far, so that the count below covers only what the fan
  // brings.
  app.Claim("Story(");
  for (int tap = 0; tap < 20; ++tap) robot.Tap(InWorld{{5, 3}});
  robot.UntilUncovered("Map");
  EXPECT_EQ(app.Claim("Story("), 1);
  // The 3 s after this tap give a late second unlock time to show in the counter.
  robot.Tap(engine::Vec2{640, 715});
  app.Wait(3);
  EXPECT_EQ(play::LevelCounter(), counter + 1);
  EXPECT_FALSE(ALoopSounds() || AudioController::IsSoundPlaying("acceleratio_test"));
}

TEST_F(CarWashTest, AFanThatIsSwitchedOffIgnoresTaps) {
  WashUntil(Stages::Fan);
  const auto fan = At("Fan")->Get<Fan>();
  fan->SetEnabled(false);
  robot.Tap(InWorld{{5, 3}});
  EXPECT_FALSE(AudioController::IsSoundPlaying("acceleratio_test"));
  // The same tap now sounds, so the silence before came from the switch and not from a missed
  // spot.
  fan->SetEnabled(true);
  robot.Tap(InWorld{{5, 3}});
  EXPECT_TRUE(AudioController::IsSoundPlaying("acceleratio_test"));
}

TEST_F(CarWashTest, ScribblingAllOverTheCarGetsItWashed) {
  const int counter = play::LevelCounter();
  // The fixed seed makes every run draw the same strokes.
  engine::Dice dice(7);
  const auto somewhere = [&] { return InWorld{{dice.Range(-5.f, 6.5f), dice.Range(-4.f, 2.f)}}; };
  for (int stroke = 0; stroke < 600 && Stage() != Stages::End; ++stroke) {
    robot.Press(somewhere());
    // From the fan on a stroke is a bare tap, as there is nothing left to drag.
    for (int turns = dice.Range(0, 4); turns > 0 && Stage() < Stages::Fan; --turns) {
      robot.MoveTo(somewhere(), dice.Range(0.05f, 1.f));
    }
    robot.Release();
  }
  robot.UntilUncovered("Map");
  EXPECT_EQ(play::LevelCounter(), counter + 1);
  EXPECT_FALSE(ALoopSounds());
}

TEST_F(CarWashTest, LeavingMidwayLeavesNothingBehind) {
  // Gives the counter a known start: leaving twice must keep it at 1, and only the full wash
  // raises it to 2.
  engine::Prefs::SetInt("SKYVARRO_UNLOCKED_LEVELS", 1);
  robot.Press("Hose");
  // The finger is still on the hose and lifts only once the map is there, so leaving has to stop
  // the water without a release.
  robot.Back();
  robot.UntilUncovered("Map");
  robot.Release();
  EXPECT_FALSE(ALoopSounds());

  play::EnterRoad(robot, "car-wash");
  robot.UntilUncovered("CarWash");
  WashUntil(Stages::WashCloth);
  play::GoHome(robot);
  EXPECT_FALSE(ALoopSounds());
  EXPECT_EQ(play::LevelCounter(), 1);

  play::EnterRoad(robot, "car-wash");
  play::PlayCarWash(robot);
  play::ReachMap(robot);
  EXPECT_EQ(play::LevelCounter(), 2);
}

}  // namespace
