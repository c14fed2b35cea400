/*
 * Plays the car workshop through a robot's touches and checks what shows, what sounds, what ends
 * and how much is credited. Enter chooses the broken part, starts the scene and hooks the ending
 * events to a diary, whose exact text then proves both the order of the endings and that none came
 * twice. The Show helpers lead on from there to one gear board, one pipe board or the spare parts.
 * Progress is read from the stored CurrentTask, which is -1 until a visit has counted and 0 after
 * the first.
 */
#include "tests/play/roads/carservice/workshop.h"
#include "game/shell/scenes.h"

#include "engine/audio/started_clips.h"

#include "engine/core/chance.h"
#include "engine/scene/templates.h"
#include "game/carservice/workshop/bay/broken_motor_manager.h"
#include "game/carservice/workshop/bay/water_oil.h"
#include "game/carservice/workshop/car_repairs_manager.h"
#include "game/carservice/workshop/pipes/piping_manager.h"
#include "game/shell/scene_loader.h"
#include "tests/game/carservice/car_fixture.h"

namespace {

using namespace Workshop;
using engine::Ref;
using play::InWorld;

// Long enough without a touch for an idle hint to appear, so it serves both as a plain wait and as
// a time limit when looking for a hand.
constexpr float kHintSeconds = 5.1f;

class WorkshopTest : public CarFixture {
 protected:
  // The broken part must be set before the scene starts, and the events can be hooked only
  // afterwards, once the managers exist. The trailing space in each note keeps diary entries
  // apart, as in "refilled repaired ".
  void Enter(std::string_view broken_part) {
    GameSettings::SetBrokenEngineDetail(broken_part);
    app.Start("Workshop");
    bay = At("Engine bay/Repair")->Get<BrokenMotorManager>();
    gears = At("Gears/Puzzle")->Get<CogwheelManager>();
    pipes = At("Wires/Puzzle")->Get<PipingManager>();
    bay->GameOverEvent += Note("repaired ");
    gears->GameOverEvent += Note("gears ");
    pipes->GameOverEvent += Note("pipes ");
    At("Engine bay/Refill")->Get<WaterOilManager>()->WaterOilGameOverEvent += Note("refilled ");
  }

  // Cuts the puzzle's list to one board before the motor is tapped, so that no other can come up.
  // The level is taken by value because callers pass an element of the very list that is replaced
  // here.
  void ShowGears(Ref<engine::Object> level) {
    gears->levels = {level};
    play::OpenTheHood(robot);
    robot.Tap("Fix the motor");
    robot.Find("Gears");
  }

  void ShowPipes(Ref<LevelInfo> board) {
    pipes->levels = {board};
    play::OpenTheHood(robot);
    robot.Tap("Fix the wires");
    robot.Find("Wires");
    app.Frames(2);
  }

  // Stops where a new part can be chosen. The wait for the spare to lie still matters, since the
  // callers press or drag it next.
  void ShowSpares() {
    Enter("filter1");
    play::OpenTheHood(robot);
    play::BinBrokenPart(robot, "filter1");
    robot.UntilStill("Spares/filter1");
  }

  // Adds up all three clips, so a test need not know which of them a wrong choice plays.
  int Mistakes() const { return clips.Count("mistake_1") + clips.Count("mistake_2") + clips.Count("mistake_3"); }
  static bool Shows(std::string_view path) { return At(path)->IsActive(); }

  engine::StartedClips clips;
  // Also tells whether the workshop is still there: the flailing test loops until this Ref turns
  // false.
  Ref<BrokenMotorManager> bay;
  Ref<CogwheelManager> gears;
  Ref<PipingManager> pipes;
};

TEST_F(WorkshopTest, ThreeVisitsBringGearsPipesAndASwapAndEachCountsOnce) {
  app.Start();
  play::ReachMap(robot);
  const int counter = play::LevelCounter();
  int visit = 0;
  // The clips are cleared for each visit, so the counts are per visit. In the first pass
  // CurrentTask must be 0; visit++ then makes visit 1, and the level counter must be one above its
  // start.
  for (const char* instruction : {"n-43", "n-44", "n-47"}) {
    clips.Clear();
    Qor::SceneLoader::SwitchToScene(Qor::Scenes::Workshop);
    play::RepairTheCar(robot);
    play::ReachMap(robot);
    EXPECT_EQ(clips.Count(instruction), 1);
    EXPECT_EQ(clips.Count("GetCar"), 2) << "it comes once and leaves once";
    EXPECT_EQ(engine::Prefs::GetInt("CurrentTask", -1), visit++);
    EXPECT_EQ(play::LevelCounter(), counter + visit);
  }
}

TEST_F(WorkshopTest, LeavingWithAPartInTheAirLeavesTheNextVisitWhole) {
  ShowSpares();
  // The finger goes down on the spare and lifts only when the map is already uncovered, so the
  // release reaches a different scene from the press. The visit must not count: CurrentTask stays
  // unset, and the full repair afterwards is the first, 0.
  robot.Press("Spares/filter1");
  robot.Back();
  robot.UntilUncovered("Map");
  robot.Release();
  EXPECT_EQ(engine::Prefs::GetInt("CurrentTask", -1), -1);
  Qor::SceneLoader::SwitchToScene(Qor::Scenes::Workshop);
  play::RepairTheCar(robot);
  play::ReachMap(robot);
  EXPECT_EQ(engine::Prefs::GetInt("CurrentTask", -1), 0);
}

TEST_F(WorkshopTest, ARepeatedEndCountsOnce) {
  Enter("filter1");
  play::OpenTheHood(robot);
  // Both calls come with no frame between them, so the guard against a second ending has to work
  // at once and not after a delay.
  bay->gameOverWaterOil();
  bay->gameOverWaterOil();
  robot.Find("Garage");
  EXPECT_EQ(diary, "repaired ");
  // The same at the level of the whole visit: had both counted, CurrentTask would be 1.
  CarRepairsManager::Instance()->GameOverEvent();
  CarRepairsManager::Instance()->GameOverEvent();
  EXPECT_EQ(engine::Prefs::GetInt("CurrentTask", -1), 0);
}

TEST_F(WorkshopTest, IdlingBringsAHandThatTheNextStepTakesAway) {
  Enter("motor");
  robot.Find("Fix the car");
  EXPECT_FALSE(Shows("Garage/Hand"));
  app.Wait(kHintSeconds);
  EXPECT_TRUE(Shows("Garage/Hand"));
  ShowGears(gears->levels[0]);
  EXPECT_FALSE(At("Garage/Hand")->IsSwitchedOn());
  robot.Find("Gears/Hand", kHintSeconds);
  EXPECT_THAT(At("Gears/Hand")->XY(), IsAt(-1.1f, -3.78f)) << "on the blue wheel, which the first axis wants";
  play::FitGear(robot, gears->axises[0]);
  EXPECT_FALSE(Shows("Gears/Hand"));
}

TEST_F(WorkshopTest, OnlyTheRightSpareInTheRightPlaceStartsTheRefill) {
  ShowSpares();
  robot.Tap("Spares/water1");
  EXPECT_EQ(Mistakes(), 1);
  EXPECT_FALSE(Shows("Engine bay/New part"));

  const auto button = robot.Find("Spares/filter1");
  robot.Drag(button, "Glows/water2");
  // Dropped on the wrong place, the spare must be back at its plain size. That also gives the
  // check below a known start: only the idle hint can then swell it past 1.05, within 5.1 + 0.5 =
  // 5.6 seconds.
  EXPECT_EQ(button->LocalScale().x, 1);
  EXPECT_FALSE(Shows("Engine bay/New part"));
  EXPECT_EQ(app.Claim("## Subscrine"), 0);
  EXPECT_TRUE(app.Until([&] { return button->LocalScale().x > 1.05f; }, kHintSeconds + 0.5f));

  play::FitNewPart(robot, "filter1");
  // Two further lifts of a spare that is already fitted. The message was claimed 0 times after the
  // wrong drop and must come to 1 here, not 3.
  button->Get<ChooseDetail>()->TouchUpEvent();
  button->Get<ChooseDetail>()->TouchUpEvent();
  EXPECT_EQ(app.Claim("## Subscrine"), 1);
}

TEST_F(WorkshopTest, ABrokenPartDroppedShortOfTheCanGoesBackAndOneInItStaysThere) {
  Enter("water2");
  play::OpenTheHood(robot);
  const auto part = robot.Find("Parts/water2");
  // Taken before the drag, as the place to which the part has to return. The drop falls 2.1 units
  // above the middle of the can, which is too far off to be binned.
  const engine::Vec2 home = part->XY();
  robot.Drag(part, InWorld{At("Engine bay/Trash can")->XY() + engine::Vec2{0, 2.1f}});
  app.Wait(1);
  EXPECT_THAT(part->XY(), IsAt(home.x, home.y));
  EXPECT_EQ(part->Get<engine::Sprite>()->order, 0);

  play::BinBrokenPart(robot, "water2");
  // Touching the binned part again must do nothing: n-46 is counted over the whole test, so the
  // short drop, the real one and this tap together give 1.
  robot.Tap(part);
  app.Wait(2);
  EXPECT_EQ(clips.Count("n-46"), 1);
}

TEST_F(WorkshopTest, TwoQuickPoursEndTheRefillOnceAndAFlyingBottleCannotBeTaken) {
  ShowSpares();
  play::FitNewPart(robot, "filter1");
  // The water bottle on the oil mark is a wrong pour, so it has to go back to its place on the
  // right, beyond x = 5.
  robot.Drag("Water bottle", robot.Find("Oil mark"));
  robot.UntilStill("Water bottle");
  EXPECT_GT(At("Engine bay/Refill/Bottles/Water bottle")->XY().x, 5);

  // Strokes of a tenth of a second, with a tap on the first bottle while it is still busy. Two
  // pouring sounds in all mean that neither the wrong mark nor the tap poured anything.
  robot.Drag("Water bottle", "Water mark", 0.1f);
  robot.Tap("Water bottle");
  robot.Drag("Oil bottle", "Oil mark", 0.1f);
  robot.Find("Garage");
  EXPECT_EQ(clips.Count("waterBottlePourOut"), 2);
  EXPECT_EQ(diary, "refilled repaired ");
}

TEST_F(WorkshopTest, AGearOfTheWrongColourIsRefusedAndAMeshedOneTurnsAgainstItsDriver) {
  Enter("motor");
  ShowGears(gears->levels[0]);
  const auto red = At("Gears/wheel_0_red");
  robot.Drag(red, gears->axises[0]);
  app.Wait(1);
  EXPECT_EQ(clips.Count("wrong_2"), 1);
  EXPECT_THAT(red->XY(), IsAt(-3.6f, -3.78f));

  play::FitGear(robot, gears->axises[0]);
  play::FitGear(robot, gears->axises[1]);
  const auto driver = gears->axises[0]->ActiveCogwheel, driven = gears->axises[1]->ActiveCogwheel;
  // Asserted, as the speeds below rest on it. 18 / 15 taken whole is 1 and not 1.2, so the first
  // wheel turns at 36; the second then turns at 36 * 15 / 10 = 54, in the opposite direction.
  ASSERT_EQ(driver->CogQuantity, 15);
  EXPECT_FLOAT_EQ(driver->speed, 36) << "the main wheel's ratio to the motor's 18 teeth is taken whole";
  EXPECT_FLOAT_EQ(driven->speed, driver->speed * 15 / 10);
  EXPECT_NE(driven->turnLeft, driver->turnLeft);
}

TEST_F(WorkshopTest, AFormerlyTurningGearPutBackLastWinsAndNoLaterDropWinsAgain) {
  Enter("motor");
  ShowGears(gears->levels[0]);
  const auto& axes = gears->axises;
  for (const std::size_t i : {0, 1, 2}) play::FitGear(robot, axes[i]);
  // The purple wheel is too small for the second axis, where it meshes with nothing.
  At("Gears/wheel_3_purple")->Get<CogwheelController>()->color = CogwheelColor::Green;
  // Recoloured to green, the small wheel is accepted on the second axis. Filling the fourth axis
  // next leaves no axis empty, yet there must be no win, because the train is broken at the
  // second.
  robot.Drag("Gears/wheel_3_purple", axes[1]);
  play::FitGear(robot, axes[3]);
  EXPECT_EQ(clips.Count("StarsSound"), 0);

  play::FitGear(robot, axes[1]);
  EXPECT_EQ(clips.Count("StarsSound"), 1);
  // Two hurried drops after the win and before the garage is back. A second win would put another
  // "gears " in the diary.
  robot.Drag("Gears/wheel_3_purple", axes[1], 0.1f);
  robot.Drag("Gears/wheel_2_green", axes[1], 0.1f);
  robot.Find("Garage");
  EXPECT_EQ(diary, "gears repaired ");
}

TEST_F(WorkshopTest, APipeLocksOnceRightAndTheHandPointsAtAWrongOne) {
  Enter("battery");
  ShowPipes(pipes->levels[0]);
  const auto pieces = robot.Find<LevelInfo>()->pipingListControllers;
  const auto corner = pieces[0], straight = pieces[1];
  // Calls Rotation directly, twice in the same frame; a tap could not be that quick. Only one
  // quarter turn may come of it.
  corner->Rotation();
  corner->Rotation();
  app.Wait(0.3f);
  EXPECT_EQ(corner->GetObject().Angle(), 270) << "the second came while it turned";

  // The first tap turns the straight pipe to its right angle and plays "piping". The second finds
  // it locked: the angle stays 270 and "detali no" sounds instead.
  for (int tap = 0; tap < 2; ++tap) {
    robot.Tap(straight);
    app.Wait(0.3f);
    EXPECT_EQ(straight->GetObject().Angle(), 270);
  }
  EXPECT_EQ(clips.Count("piping"), 1);
  EXPECT_EQ(clips.Count("detali no"), 1);

  // The corner is the piece still lying wrong, so the hand has to settle at a fixed offset from it
  // and not from the locked pipe.
  const engine::Vec2 wrong = corner->GetObject().XY();
  EXPECT_THAT(robot.Find("Wires/Hand", kHintSeconds)->XY(), IsAt(wrong.x + 0.2f, wrong.y - 0.7f));
}

TEST_F(WorkshopTest, ABodyPartIsBinnedAfterItsFirstReturnAndOnlyThatCarsSpareReplacesIt) {
  // A small body shop made for this test, with a can, a door and a car whose id is bug. The two
  // spares are both doors and differ only in the car they name, so the prefix alone decides which
  // is right.
  app.Write("body-shop.template.yaml", R"(
name: Shop
children:
  - {name: Can, at: [4, 0], with: {Trashcan: {VisiblePosition: ., InvisiblePosition: .}}}
  - {name: Door, at: [3, 3], with: {Sprite: , BoxCollider: , DetailsController: {type: door}}}
  - {name: New, with: {Sprite: , NewDetailController: , KitDetails: {kitId: bug}}}
  - {name: Ours, with: {ChooseDetail: {DetailID: bug-door}}}
  - {name: Theirs, with: {ChooseDetail: {DetailID: van-door}}}
  - {name: Panel, with: {ui.Rect: , PanelController: {panelRectTransform: .}}}
  - {name: Smoke, template: common/effects/smoke}
  - name: Car
    template: carservice/car/car
    with:
      Workshop.Car: {carTransform: ., carAnimation: ., start: /Can, finish: /Door, speed: 10, carrId: bug,
                     smoke: /Smoke, brokenDetails: [/Door]}
with:
  Workshop.CarRepairsManager: {car: /Car, ButtonFixMotor: /New, trashcan: /Can, kits: [/New], newDetail: /New, panel: /Panel}
)");
  Enter("motor");
  engine::Instantiate(engine::LoadTemplate("body-shop"));
  app.Frames();
  // Read only after the template is in place and has run a frame, so that it is the manager wired
  // to the objects above.
  const auto garage = CarRepairsManager::Instance();
  garage->GameOverEvent += Note("left ");
  garage->Car()->SetBrokenDetails({4});
  // The first drop into the can is sent back to (3, 3) although it hit; the same drag again bins
  // the door and plays n-49.
  robot.Drag("Door", "Can");
  EXPECT_THAT(At("Shop/Door")->XY(), IsAt(3, 3));
  robot.Drag("Door", "Can");
  app.Wait(1.1f);
  EXPECT_EQ(clips.Count("n-49"), 1);

  garage->ChooseDetail(*At("Shop/Theirs")->Get<ChooseDetail>());
  EXPECT_EQ(Mistakes(), 1);
  garage->ChooseDetail(*At("Shop/Ours")->Get<ChooseDetail>());
  app.Frames();
  garage->ControllerNewDetail();
  EXPECT_EQ(garage->Car()->carAnimation->Attachment(CarBase::door), CarBase::door);
  app.Wait(1);
  EXPECT_EQ(diary, "left ");
}

/// As many as there are of each puzzle; the first test below fails when one is added.
constexpr std::size_t kAuthoredLevels = 3;

class WorkshopLevelTest : public WorkshopTest, public testing::WithParamInterface<std::size_t> {};

TEST_P(WorkshopLevelTest, GearsCanBeSolvedWithTheMainWheelLast) {
  Enter("motor");
  ASSERT_EQ(gears->levels.size(), kAuthoredLevels);
  ASSERT_EQ(pipes->levels.size(), kAuthoredLevels);
  ShowGears(gears->levels.at(GetParam()));
  // Goes from the last axis to the first, so the wheel next to the motor comes last and has to set
  // the whole train going at once.
  for (auto axis = gears->axises.rbegin(); axis != gears->axises.rend(); ++axis) play::FitGear(robot, *axis);
  // Has to fall after the puzzle's ending but before the bay's, or the diary would read "gears
  // repaired ".
  app.Wait(2.1f);
  EXPECT_EQ(diary, "gears ");
}

TEST_P(WorkshopLevelTest, PipesCanBeSolved) {
  Enter("battery");
  ShowPipes(pipes->levels.at(GetParam()));
  play::SolvePipes(robot);
  app.Wait(2.5f);
  EXPECT_EQ(diary, "pipes ");
}

// Random strokes must never leave the workshop stuck. The parameter picks the broken part and also
// seeds the dice, so each case repeats its own strokes. The limit of 20000 keeps a stuck workshop
// from looping forever, and the final 0 shows that the repair counted once.
TEST_P(WorkshopLevelTest, BlindFlailingGetsThroughInTheEnd) {
  Enter(GameSettings::details.at(GetParam()));
  engine::Dice dice(GetParam());
  const auto anywhere = [&] { return InWorld{{dice.Range(-5.5f, 8.5f), dice.Range(-4.9f, 3.f)}}; };
  for (int stroke = 0; stroke < 20000 && bay; ++stroke) robot.Drag(anywhere(), anywhere(), 0.05f);
  play::ReachMap(robot);
  EXPECT_EQ(engine::Prefs::GetInt("CurrentTask", -1), 0);
}

// Range leaves out its end, so the cases are 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(Every, WorkshopLevelTest, testing::Range<std::size_t>(0, kAuthoredLevels));

}  // namespace
