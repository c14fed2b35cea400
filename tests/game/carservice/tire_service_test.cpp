/*
 * Plays the tyre service scene, partly through whole visits and partly by driving the car, panels,
 * wrench and gauge directly. A visit runs in a fixed order: place the jack, lift the car, mend the
 * wheel in the close-up, lower the car, place the compressor and bring the pressure into the
 * green. The Visit helpers stop at successive points of that path, so a test can begin where its
 * subject does. Which damage the car has comes from a stored task number.
 */
#include "tests/play/roads/carservice/tire_service.h"

#include "engine/audio/started_clips.h"
#include "tests/game/carservice/car_fixture.h"

namespace {

using engine::Vec2;
using play::InWorld;
using TireService_2::Car;
using TireService_2::StateWheel;
using TireService_2::Wrench;
using ControlState = ControlPanel::ControlState;
using Gauge = TireService_2::Manometer;

// The values are the stored task numbers 0, 1 and 2, so the order of the names must match the
// rotation.
enum DamageSet { kBrokenAndFlat, kTwoBoltsAndTooMuchAir, kThreeBoltsAndFlat };

class TireServiceTest : public CarFixture {
 protected:
  // The number has to be stored before the scene starts, or the visit would take whatever task the
  // rotation had reached.
  void Visit(DamageSet set) {
    engine::Prefs::SetInt("CurrentTaskTireService", set);
    app.Start("TireService");
  }

  void VisitUntilCloseUp(DamageSet set) {
    Visit(set);
    play::PlaceJack(robot);
    play::LiftCar(robot);
  }

  // Each step needs the one before it: the car comes down once the wheel is mended, and the
  // compressor has its turn after that.
  void VisitUntilPumping(DamageSet set) {
    VisitUntilCloseUp(set);
    play::MendWheel(robot);
    play::LowerCar(robot);
    play::PlaceCompressor(robot);
    play::PullDown(robot, "Compressor panel");
  }

  static Car& TheCar() { return *At("Car")->Get<Car>(); }
  static ControlPanel& PanelOf(const std::string& machine) {
    return *At("Tire service/" + machine + " panel")->Get<ControlPanel>();
  }
  // The angle at the back hub is 0 when the car is level and 350, that is 10 degrees the other
  // way, when it is fully lifted.
  static float Tilt() { return At("Car/Back hub")->LocalAngle(); }
  // True while at least one of these four clips sounds; tests use it to check that letting go or
  // leaving silences them.
  static bool ALoopSounds() {
    return std::ranges::any_of(std::array{"donkpat", "shagi", "CompressorWorking", "BlowAway"},
                               [](const char* name) { return Qor::AudioController::IsSoundPlaying(name); });
  }
};

TEST_F(TireServiceTest, ThreeVisitsMeetEveryTaskAndEachUnlocksOneLevel) {
  const std::vector<std::string> voices_of_visit[] = {
      {"n-60", "n-66", "n-67", "n-68", "n-59"}, {"n-61", "n-63", "n-68", "n-58"}, {"n-61", "n-62", "n-68", "n-59"}};
  // The broken wheel needs eight runs of the wrench, four bolts out and four in; the other visits
  // just fasten the two or three bolts that are missing.
  const int wrenches_of_visit[] = {8, 2, 3};
  engine::Prefs::SetInt("SKYVARRO_UNLOCKED_LEVELS", 4);
  Visit(kBrokenAndFlat);
  for (int visit = 0; visit < 3; ++visit) {
    // Later visits come from the map without setting a task, so they also prove that the rotation
    // moves on from 0 to 1 and 2.
    if (visit > 0) play::EnterRoad(robot, "tire-service");
    // Made anew in each round, so the counts belong to one visit.
    const engine::StartedClips clips;
    play::ServeTireCustomer(robot);
    play::ReachMap(robot);
    EXPECT_EQ(play::LevelCounter(), 5 + visit);
    EXPECT_EQ(clips.Count("wrench ratchet"), wrenches_of_visit[visit]);
    for (const std::string& voice : voices_of_visit[visit]) EXPECT_EQ(clips.Count(voice), 1) << voice;
  }
}

TEST_F(TireServiceTest, TheCarOrdersOnceAndAToolDroppedAstrayGoesBackToItsTray) {
  Visit(kTwoBoltsAndTooMuchAir);
  TheCar().Order += Note("order ");
  robot.Until("the order", [&] { return !diary.empty(); });
  EXPECT_THAT(At("Car")->XY(), IsAt(0, -3.3f));
  const auto director = robot.Find<TireServiceController>();
  // The damage changes 2 s after the order: at 1.9 s the back wheel is still normal, and at 2.1 s
  // the front wheel has two bolts.
  app.Wait(1.9f);
  EXPECT_EQ(director->CurrentDamage(), "rightSide_backWheel_Normal");
  app.Wait(0.2f);
  EXPECT_EQ(director->CurrentDamage(), "rightSide_frontWheel_Wheel_2_Bolts");

  app.Wait(1);
  EXPECT_FALSE(play::Spot("compressor").IsOnScreen());
  const Vec2 home = At("jack")->XY();
  // 2.1 units beside the spot is too far for the jack to be taken.
  const Vec2 astray = At("jack_rightSide")->XY() + Vec2{2.1f, 0};
  robot.Press("jack");
  robot.MoveTo(InWorld{astray});
  EXPECT_THAT(At("jack")->XY(), IsAt(astray.x, astray.y));
  robot.Release();
  app.Wait(1);
  EXPECT_THAT(At("jack")->XY(), IsAt(home.x, home.y));
  EXPECT_EQ(PanelOf("Jack").State(), ControlState::off);
  EXPECT_EQ(diary, "order ");
}

TEST_F(TireServiceTest, OnlyTheToolOfThePresentTaskIsTaken) {
  Visit(kBrokenAndFlat);
  const auto drop_on_the_spot = [&](const char* name) {
    const auto tool = At(name)->Get<SpriteTouchHandler>();
    // Places the tool and reports the release without a finger, so the outcome depends on the
    // present task and not on whether the tool could be reached.
    At(name)->SetXY(At("jack_rightSide")->XY());
    tool->ObjTouchUp(*tool);
  };
  app.Frames();
  // This drop comes before the jack's spot is shown. The spot still appears afterwards and the
  // panel stays off, so the early drop counted for nothing.
  drop_on_the_spot("jack");
  robot.Find("jack_rightSide");
  drop_on_the_spot("compressor");
  EXPECT_TRUE(At("jack_rightSide")->IsActive());
  EXPECT_EQ(PanelOf("Jack").State(), ControlState::off);
  EXPECT_EQ(PanelOf("Compressor").State(), ControlState::off);
}

TEST_F(TireServiceTest, AHalfPulledPanelSlidesBackAndCanBeCaughtOnItsWay) {
  Visit(kBrokenAndFlat);
  play::PlaceJack(robot);
  ControlPanel& panel = PanelOf("Jack");
  panel.GameStageEvent += {&owner, [&](const std::string& text) { diary += text + " "; }};
  panel.StartControlEvent += {&owner, [&](const std::string& text) { diary += text + " "; }};
  app.Wait(0.5f);
  // Let go near y = 1, the panel is still low right after the release but slides back to its rest
  // at y = 3.3.
  robot.Drag(InWorld{{5.4f, 3.3f}}, InWorld{{3, 1}});
  EXPECT_LT(panel.GetObject().XY().y, 1.3f);
  robot.Hold("Jack panel/Up", 0.1f);
  app.Wait(1.1f);
  EXPECT_THAT(panel.GetObject().XY(), IsAt(5.4f, 3.3f));
  EXPECT_EQ(Tilt(), 0) << "its buttons are dead until it is down";

  robot.Drag(InWorld{{5.4f, 3.3f}}, InWorld{{5.4f, 1}});
  // The first pull ended at y = 1 and the panel is already on its way up, so this one catches it
  // at 1.2. Pulled far enough, it settles at y = 0.35.
  robot.Drag(InWorld{{5.4f, 1.2f}}, InWorld{{5.4f, 0}});
  app.Wait(1.1f);
  EXPECT_THAT(panel.GetObject().XY(), IsAt(5.4f, 0.35f));
  // The two events bring one text each, differing in a capital letter; the half pull brought none.
  EXPECT_EQ(diary, "liftUp LiftUp ");
}

TEST_F(TireServiceTest, TheJackWorksOnlyWhileHeldAndGoingDownTooSoonEndsNothing) {
  Visit(kBrokenAndFlat);
  play::PlaceJack(robot);
  play::PullDown(robot, "Jack panel");
  robot.Hold("Jack panel/Up", 1);
  app.Wait(1);
  // One second of holding lifts 4 of the 10 degrees, from 360 to 356, and the second of waiting
  // adds nothing. The ram has then made 0.4 of its full travel of 2.21.
  EXPECT_NEAR(Tilt(), 356, 0.2f);
  EXPECT_NEAR(At("jack/Rams/Ram")->LocalPosition().y, 0.4f * 2.21f, 0.05f);
  EXPECT_FALSE(ALoopSounds());

  // One second would be enough to come down; the car stops at 0 and the panel stays on, because
  // the lift was never completed.
  robot.Hold("Jack panel/Down", 2);
  EXPECT_EQ(Tilt(), 0);
  EXPECT_EQ(PanelOf("Jack").State(), ControlState::on);

  // 2.7 s would give 10.8 degrees, but the tilt stops at 10 and the close-up follows.
  robot.Hold("Jack panel/Up", 2.7f);
  EXPECT_EQ(Tilt(), 350);
  robot.Find("Close-up");
  for (int bolt = 0; bolt < 4; ++bolt) {
    // The bolts of the car must lie exactly over the models in the close-up.
    const Vec2 model = At("Close-up/World/Hub")->Child(bolt)->XY();
    EXPECT_THAT(TheCar().Bolts()[bolt]->XY(), IsAt(model.x, model.y));
  }
}

TEST_F(TireServiceTest, OnTheFrontPivotTheCarTiltsTheOtherWay) {
  Visit(kBrokenAndFlat);
  Car::CarLifted() += Note("lifted ");
  TheCar().SetPivot("front");
  TheCar().StartJackControl("up");
  // The full 10 degrees take 2.5 s at the jack's pace, so the lift is over by now and has been
  // reported once.
  app.Wait(3);
  EXPECT_EQ(At("Car/Back hub/Front hub")->LocalAngle(), 10);
  EXPECT_EQ(diary, "lifted ");
}

TEST_F(TireServiceTest, TheWrenchCountsOnlyAClockwiseTurn) {
  VisitUntilCloseUp(kBrokenAndFlat);
  const auto wrench = robot.Find<Wrench>();
  // Presses at the first angle, passes through each angle in turn and lets go. Falling angles are
  // clockwise.
  const auto stroke = [&](std::initializer_list<float> angles) {
    robot.Press(play::RoundTheWrench(robot, *angles.begin()));
    for (const float angle : angles) robot.MoveTo(play::RoundTheWrench(robot, angle), 0.1f);
    robot.Release();
    app.Wait(0.5f);
  };
  stroke({10, 45, 90, 135, 170});
  // The reference turns false once the wrench is gone, so it is checked before it is followed.
  ASSERT_TRUE(wrench);
  EXPECT_EQ(wrench->screw->screwAmount, 1);

  stroke({-5, -45, -90, -135, -180});
  ASSERT_TRUE(wrench);
  EXPECT_NEAR(wrench->screw->screwAmount, 0.5f, 0.01f);

  // Together with the half turn before, this makes about 245 degrees, and the bolt is already out:
  // it does not take a full turn.
  stroke({-180, -210, -245});
  EXPECT_FALSE(wrench);
  EXPECT_FALSE(TheCar().Bolts()[0]->IsActive());
  EXPECT_EQ(robot.Find<Wrench>()->screw->Name(), "Model 2");

  robot.Drag("Bolts/Bolt 1", "Hub");
  EXPECT_FALSE(TheCar().Bolts()[0]->IsActive()) << "a bolt that is out stays out until the new wheel is on";
}

TEST_F(TireServiceTest, ABoltGoesInOnlyNearItsHoleAndTheWrenchWaitsForAll) {
  VisitUntilCloseUp(kTwoBoltsAndTooMuchAir);
  EXPECT_FALSE(play::FindActive("Bolts/Bolt 3"));
  // Another place on the tray is not the bolt's own, so it goes back to place 1.
  robot.Drag("Bolts/Bolt 1", "Tray/4");
  app.Wait(1);
  const Vec2 home = robot.Find("Tray/1")->XY();
  EXPECT_THAT(robot.Find("Bolts/Bolt 1")->XY(), IsAt(home.x, home.y));

  robot.Drag("Bolts/Bolt 2", "Hub");
  // FindFirst looks at the scene as it is now, whereas Find on the robot would wait for a wrench
  // to come.
  EXPECT_FALSE(engine::FindFirst<Wrench>());
  robot.Drag("Bolts/Bolt 1", "Hub");
  EXPECT_TRUE(engine::FindFirst<Wrench>());
}

TEST_F(TireServiceTest, OnlyLettingGoInTheGreenFinishesTheTyre) {
  VisitUntilPumping(kThreeBoltsAndFlat);
  // This task is at the other side of the car, which is shown by mirroring it with a negative
  // scale.
  EXPECT_LT(At("Car")->LocalScale().x, 0);
  Gauge::WheelStateEvent() += {&owner, [&](int percent, StateWheel) { diary += fmt::format("{} ", percent); }};
  for (const int percent : {40, 61, 99, 0}) {
    robot.Press(percent > 0 ? "Compressor panel/Up" : "Compressor panel/Down");
    // Picks out 99 and 0, the two ends of the scale: the button is held for 11 s and the needle
    // must rest at its stop. For 40 and 61 the release comes on the exact percentage.
    if (percent % 99 == 0) {
      app.Wait(11);
      EXPECT_EQ(At("Gauge/Dial/Needle")->LocalAngle(), percent > 0 ? 134 : 229);
    } else {
      robot.Until("the needle", [&] { return play::GaugePercent() == percent; });
    }
    robot.Release();
    EXPECT_FALSE(ALoopSounds());
    ASSERT_EQ(PanelOf("Compressor").State(), ControlState::on) << percent;
  }
  // Reports come at band edges, not at each percent: 15, 28 and 41 on the way up, and 40, 27 and
  // 14 on the way down.
  EXPECT_EQ(diary, "15 28 41 40 27 14 ");
  play::BringPressureTo(robot, 42);
  EXPECT_EQ(PanelOf("Compressor").State(), ControlState::off);
}

TEST_F(TireServiceTest, TappingThePlacedCompressorChangesNothing) {
  VisitUntilPumping(kTwoBoltsAndTooMuchAir);
  EXPECT_EQ(play::GaugePercent(), 94);
  // 60 is still too much and leaves the panel on, while 58 further down ends the job.
  play::BringPressureTo(robot, 60);
  const int percent = play::GaugePercent();
  robot.Tap("compressor");
  app.Wait(1);
  EXPECT_EQ(play::GaugePercent(), percent);
  EXPECT_EQ(PanelOf("Compressor").State(), ControlState::on);
  play::BringPressureTo(robot, 58);
  EXPECT_EQ(PanelOf("Compressor").State(), ControlState::off);
}

TEST_F(TireServiceTest, EachChangeOfPressureHasItsClip) {
  Visit(kBrokenAndFlat);
  // The clip depends on the band before as well: band 2 plays Wheel2 when reached from 3 and
  // WheelFailed3 when reached from 1. Repeating band 2 keeps its clip.
  const std::pair<int, const char*> steps[] = {
      {4, "IdleBroken{}Wheel"}, {3, "PumpUp{}Wheel1"},       {2, "PumpUp{}Wheel2"},       {2, "PumpUp{}Wheel2"},
      {1, "PumpUp{}Wheel3"},    {2, "PumpUp{}WheelFailed3"}, {3, "PumpUp{}WheelFailed2"}, {4, "PumpUp{}WheelFailed1"}};
  for (const std::string_view wheel : {"Front", "Back"}) {
    TheCar().SetFlatTireFrontWheel(wheel == "Front");
    for (const auto& [band, clip] : steps) {
      TheCar().ManometerStateHandler(0, static_cast<StateWheel>(band));
      // The pattern comes from the table, so fmt cannot check it at compile time; with Front, band
      // 3 gives PumpUpFrontWheel1.
      EXPECT_EQ(TheCar().carAnimation->CurrentClip(), fmt::format(fmt::runtime(clip), wheel));
    }
  }
}

TEST(TireGaugeTest, UprightIsHalfAndStraightDownDependsOnTheWayItCame) {
  EXPECT_EQ(Gauge::calculationPercent(0, true), 50);
  EXPECT_EQ(Gauge::calculationPercent(230, true), 1);
  EXPECT_EQ(Gauge::calculationPercent(140, false), 100);
  // Percent rises with the angle from 230 through 0 to 140. 180 lies in the gap between the ends,
  // so the flag decides whether it reads as 100 or 0.
  EXPECT_EQ(Gauge::calculationPercent(180, true), 100);
  EXPECT_EQ(Gauge::calculationPercent(180, false), 0);
}

TEST_F(TireServiceTest, LeavingMidwayLeavesNothingBehind) {
  engine::Prefs::SetInt("SKYVARRO_UNLOCKED_LEVELS", 4);
  VisitUntilCloseUp(kBrokenAndFlat);
  // With the four bolts out, a tap on the wheel starts a loop that leaving must silence.
  for (int bolt = 0; bolt < 4; ++bolt) play::TurnWrench(robot);
  robot.Tap("front_wheel");
  ASSERT_TRUE(ALoopSounds());
  play::GoHome(robot);
  EXPECT_FALSE(ALoopSounds());

  play::EnterRoad(robot, "tire-service");
  robot.UntilUncovered("TireService");
  play::PlaceJack(robot);
  play::PullDown(robot, "Jack panel");
  robot.Press("Jack panel/Up");
  app.Wait(3.3f);
  robot.Back();  // just before the fade to the close-up is due
  robot.UntilUncovered("Map");
  // The button is still held when its scene goes away, so the release comes after it.
  robot.Release();
  // Two visits were broken off and neither may unlock a level; the complete one that follows does.
  EXPECT_EQ(play::LevelCounter(), 4);

  play::EnterRoad(robot, "tire-service");
  play::ServeTireCustomer(robot);
  play::ReachMap(robot);
  EXPECT_EQ(play::LevelCounter(), 5);
}

}  // namespace
