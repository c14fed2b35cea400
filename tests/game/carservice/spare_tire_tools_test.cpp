/*
 * Builds small scenes for a hand pump with its gauge and for two kinds of screwdriver, then plays
 * them with a simulated finger. In the pump tests a car drives in, a marker shows where the pump
 * belongs, strokes move the gauge, and a pumped wheel pays and calls the next car. The screwdriver
 * tests differ in which object is brought to the bolt and in whether the finger must stay down.
 */
#include "game/carservice/tires/older/game_manager.h"
#include "game/carservice/tires/screwdrivers.h"
#include "tests/game/carservice/car_fixture.h"

namespace {

using play::InWorld;

class HandPumpTest : public CarFixture {
 protected:
  // Returns once the back marker can be found. It starts inactive, so its appearance is the sign
  // that the car has parked and the pump can be placed.
  HandPumpTest() {
    Open(R"(
- {name: Start, at: [16, -3]}
- {name: Parking, at: [0, -3]}
- {name: Finish, at: [-16, -3]}
- name: Car
  template: carservice/car/car
  with: {TireService.Car: {carTransform: ., carAnimation: ., start: /Start, parking: /Parking, finish: /Finish, speed: 8}}
- {name: Front marker, at: [-3, -3], active: false}
- {name: Back marker, at: [3, -3], active: false}
- {name: Gauge shown, at: [4, 3]}
- {name: Gauge, at: [4, 9], with: {Manometer: {arrow: ./Needle, step: 10}}, children: [{name: Needle, angle: 100}]}
- name: Pump
  at: [0, 3]
  with:
    Rig: {file: carservice/tires/compressor}
    CircleCollider: {radius: 1}
    TireService.Pump: {pump: ., manometer: /Gauge, front: [2, -3], back: [4, -3]}
- {name: Swipe, with: {FingerSwipe: {state: touch}}, children: [{template: carservice/tires/finger}]}
- {name: Touch, with: {FingerSwipe: {state: touch}}, children: [{template: carservice/tires/finger}]}
- {name: Confetti, template: common/effects/confetti}
- {name: Money, with: {ui.Canvas: , ui.Text: {touchable: false}, Counter: {quantityMoney: .}}}
- name: Game
  with:
    TireService.TutorialManager: {fingerSwipeTutorial: /Swipe, fingerTouchTutorial: /Touch, pump: /Pump, timeWait: 5}
    TireService.GameManager:
      {car: /Car, pump: /Pump, manometer: /Gauge, frontWheelPumpPosition: /Front marker, reward: 10, counter: /Money,
       backWheelPumpPosition: /Back marker, visiblePointManometer: /Gauge shown, invisiblePointManometer: /Start,
       congratulation: /Confetti, wellDone: /Confetti}
)");
    robot.Find("Back marker");
  }

  static bool Shows(const char* hint) { return At(hint)->Child(0)->Get<engine::Sprite>()->IsEnabled(); }

  // The wait lets the pump settle on its own place beside the wheel, at (4, -3), rather than on
  // the marker at (3, -3) where it was dropped.
  void PlacePump() {
    robot.Drag("Pump", "Back marker");
    app.Wait(0.6f);
  }
};

TEST_F(HandPumpTest, APumpDroppedAstrayGoesHomeAndOnlyTheFirstHintIsQuick) {
  // The first hint comes within 1.1 s, well before the timeWait of 5 s that later hints keep.
  app.Wait(1.1f);
  EXPECT_TRUE(Shows("Swipe"));
  robot.Drag("Pump", "Front marker");
  // The wait starts over with the drag: at 4.8 s the hint is still hidden, and by 5.1 s it shows.
  app.Wait(4.8f);
  EXPECT_THAT(At("Pump")->XY(), IsAt(0, 3));
  EXPECT_FALSE(Shows("Swipe"));
  app.Wait(0.3f);
  EXPECT_TRUE(Shows("Swipe"));
}

TEST_F(HandPumpTest, TenWholeStrokesFillTheGauge) {
  At("Gauge")->Get<Manometer>()->LimitEvent += {&owner, [&](int percent) { diary += fmt::format("{} ", percent); }};
  PlacePump();
  // Dropped at x = 3, the pump is 1 unit from both its front place at x = 2 and its back place at
  // x = 4.
  EXPECT_THAT(At("Pump")->XY(), IsAt(4, -3)) << "the back place wins a tie";
  for (int stroke = 0; stroke < 10; ++stroke) {
    // A whole stroke takes two taps and reports once, adding the gauge's step of 10.
    robot.Tap("Pump");
    robot.Tap("Pump");
    app.Wait(0.5f);
  }
  EXPECT_EQ(diary, "10 20 30 40 50 60 70 80 90 100 ");
  EXPECT_NEAR(At("Gauge/Needle")->LocalAngle(), 260, 0.01f);
  app.Wait(1);
  // The needle has gone back to the angle it had in the scene, so the next wheel starts from an
  // empty gauge.
  EXPECT_EQ(At("Gauge/Needle")->LocalAngle(), 100);
}

TEST_F(HandPumpTest, APumpedWheelPaysAndBringsTheNextCar) {
  PlacePump();
  // Called directly, so the test skips the ten strokes. The marker's return then shows that the
  // next car has parked.
  TireService::GameManager::Instance()->WheelPumped();
  robot.Find("Back marker");
  EXPECT_THAT(At("Pump")->XY(), IsAt(0, 3));
  EXPECT_EQ(GameSettings::GetGameMoney(), 10);
  EXPECT_FALSE(GameSettings::FirstGameState(firstGame::firstTireService));
  // With a car already in its place, a further order is refused with an exception.
  EXPECT_THROW(TireService::GameManager::Instance()->MakeOrder(), std::logic_error);
}

TEST_F(HandPumpTest, AfterTheThirdCarTheMapOpens) {
  for (int car = 0; car < 3; ++car) {
    // Each round must wait for its own car, since the pump has no wheel to go to before the marker
    // is active.
    robot.Until("a parked car", [] { return At("Back marker")->IsActive(); });
    PlacePump();
    TireService::GameManager::Instance()->WheelPumped();
  }
  robot.UntilUncovered("Map", 60);
}

class ScrewdriverTest : public CarFixture {
 protected:
  // The text given here becomes one more component of the tool. Its screwdriverHelper names the
  // part that must meet the bolt: the tool itself, or the Tip one unit below it.
  void OpenWith(std::string_view tool) {
    Open(fmt::format(R"(
- {{name: Bolt, at: [3, -2]}}
- name: Tool
  with:
    CircleCollider: {{radius: 1}}
    SpriteTouchHandler:
    ScrewdriverHelper:
    Animator: {{file: carservice/screwdriver}}
    {}
  children: [{{name: Tip, at: [0, -1]}}]
)",
                     tool));
  }

  static bool Whirrs() { return Qor::AudioController::IsSoundPlaying("Screwdriver"); }
};

TEST_F(ScrewdriverTest, TheFirstKindFliesToTheBoltAndWorksAsLongAsItsClip) {
  OpenWith("Screwdriver: {handler: ., anim: ., screwdriverHelper: .}");
  const auto tool = At("Tool")->Get<Screwdriver>();
  tool->ScrewedBolt += Note("done");
  tool->Working(At("Bolt"));
  // The clip starts on arrival, so the position can be checked as soon as it sounds.
  robot.Until("the motor", Whirrs);
  EXPECT_THAT(At("Tool")->XY(), IsAt(3, -2));
  app.Wait(2);
  EXPECT_EQ(diary, "done");
  EXPECT_FALSE(Whirrs());
  EXPECT_THAT(At("Tool")->XY(), IsAt(0, 0));
}

TEST_F(ScrewdriverTest, TheSecondKindMustBeHeldToTheBoltForTheWholeTime) {
  OpenWith("Screwdriver_2: {handler: ., anim: ., screwdriverHelper: ./Tip}");
  const auto tool = At("Tool")->Get<Screwdriver_2>();
  tool->ScrewedBolt += Note("done");
  tool->StartWorking(At("Bolt"));
  // The holds last 1.3 s and 2.4 s with the first wait included. The first is too short, which the
  // empty diary at the top of the second round proves.
  for (const float held : {1.f, 2.1f}) {
    EXPECT_EQ(diary, "");
    robot.Press("Tool");
    robot.MoveTo(InWorld{{3, -0.5f}});
    app.Wait(0.3f);
    EXPECT_TRUE(Whirrs());
    // The finger stops at y = -0.5, yet the tip sits exactly on the bolt, so the tool is drawn to
    // it instead of just following the finger.
    EXPECT_THAT(At("Tool/Tip")->XY(), IsAt(3, -2));
    app.Wait(held);
    robot.Release();
    app.Wait(2);
    EXPECT_FALSE(Whirrs());
    EXPECT_THAT(At("Tool")->XY(), IsAt(0, 0));
  }
  EXPECT_EQ(diary, "done");
}

}  // namespace
