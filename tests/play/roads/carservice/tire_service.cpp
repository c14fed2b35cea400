/*
 * Serves customers at the tire service: jack up the car, mend the wheel, lower the car and pump
 * the tire to 50 percent. ServeTireCustomer fixes the order, and PlayVisits repeats it for each
 * set of damage. The steps share no state of their own; they find tools, panels and the wrench in
 * the scene by name or type, and wait for these to appear or vanish.
 */
#include "tests/play/roads/carservice/tire_service.h"

#include "tests/play/roads/carservice/visits.h"
#include "tests/play/roads/roads.h"
#include "tests/play/roads/shell.h"

namespace play {
namespace {

using engine::Vec2;

constexpr int kDamageSets = 3;
constexpr int kBolts = 4;
constexpr int kPatienceInFrames = 30 * 60;

/// An advert may follow any of the fades on the way, and holds the game up until it is closed.
void UntilPastFades(Robot& robot, std::string_view what, const Robot::Condition& condition) {
  // Runs at most 1800 frames, clearing the view after each. Running out does not fail here: the
  // short wait after the loop does that, and puts `what` in the message.
  for (int frame = 0; frame < kPatienceInFrames && !condition(); ++frame) {
    robot.Frames();
    robot.UntilUncovered("TireService");
  }
  robot.Until(what, condition, 0.1f);
}

void UntilShown(Robot& robot, std::string_view name) {
  UntilPastFades(robot, name, [&] { return bool{FindActive(name)}; });
}

void PlaceTool(Robot& robot, const char* tool, const char* place) {
  UntilShown(robot, place);
  // The place can show while the tool is still moving, and a drag would then start from where the
  // tool no longer is.
  robot.UntilStill(tool);
  robot.Wait(1.2f);
  robot.Shot(place);
  robot.Drag(tool, place, 0.8f);
}

/// Until the panel goes away by itself.
void HoldJackButton(Robot& robot, const std::string& button) {
  PullDown(robot, "Jack panel");
  const auto panel = robot.Find("Jack panel")->Get<ControlPanel>();
  robot.Press("Jack panel/" + button);
  robot.Wait(1.5f);
  robot.Shot("jack " + button);
  // The button stays pressed until the panel itself reports off; letting go comes only after that.
  robot.Until("the jack to stop", [&] { return panel->State() == ControlPanel::ControlState::off; });
  robot.Release();
}

void TurnAllBolts(Robot& robot) {
  // Waits for the first wrench. The loop's own check does not wait, so without this it could end
  // before any bolt was turned.
  robot.Find<TireService_2::Wrench>();
  while (engine::FindFirst<TireService_2::Wrench>()) TurnWrench(robot);
}

void PutBoltsIn(Robot& robot) {
  robot.Find("bolt_rightSide");
  robot.Wait(1.5f);
  robot.Shot("loose bolts");
  for (int bolt = 1; bolt <= kBolts; ++bolt) {
    // Only bolts that are showing are dragged, so a wheel that lacks fewer than four is handled
    // too.
    if (const auto loose = FindActive(fmt::format("Bolts/Bolt {}", bolt))) robot.Drag(loose, "Hub");
  }
}

}  // namespace

void PlaceJack(Robot& robot) { PlaceTool(robot, "jack", "jack_rightSide"); }
void PlaceCompressor(Robot& robot) { PlaceTool(robot, "compressor", "compressor_leftSide_frontWheel"); }

void PullDown(Robot& robot, const std::string& panel) {
  const Vec2 ring = robot.Find(panel)->XY();
  robot.Wait(0.8f);
  robot.Shot("pull");
  robot.Drag(InWorld{ring}, InWorld{robot.Find("Panel down")->XY() - Vec2{0, 0.3f}});
  robot.Wait(0.7f);
  robot.Shot("buttons");
}

void LiftCar(Robot& robot) {
  HoldJackButton(robot, "Up");
  UntilShown(robot, "Close-up");
}

void LowerCar(Robot& robot) { HoldJackButton(robot, "Down"); }

Vec2 RoundTheWrench(Robot& robot, float degrees) {
  const auto wrench = robot.Find<TireService_2::Wrench>();
  const Vec2 point = wrench->screw->GetObject().XY() + engine::DirectionOf(degrees);
  // Uses the wrench's own camera, and works the pixel out anew on each call, so the circle stays
  // right if the view moves.
  return Vec2(wrench->currentCamera->WorldToScreen({point, 0}));
}

void TurnWrench(Robot& robot) {
  const auto wrench = robot.Find<TireService_2::Wrench>();
  robot.Wait(0.4f);
  robot.Press(RoundTheWrench(robot, -5));
  // Ten steps from -30 to -255 follow the press at -5, a sweep of 250 degrees in all. The steps
  // are whole numbers, so the comparison with -55 below is exact.
  for (float degrees = -30; degrees >= -255; degrees -= 25) {
    robot.MoveTo(RoundTheWrench(robot, degrees), 0.08f);
    if (degrees == -55 && wrench->screw->Name() == "Model 2") robot.Shot("wrench");
  }
  robot.Release();
  // The reference turns empty when the wrench goes, which also lets TurnAllBolts move on to the
  // next one.
  robot.Until("the bolt to be done", [&] { return !wrench; });
}

void MendWheel(Robot& robot) {
  // A wrench at the start means that the old wheel is still bolted on and must come off first.
  // Otherwise only the putting in of bolts is left.
  if (engine::FindFirst<TireService_2::Wrench>()) {
    TurnAllBolts(robot);
    robot.Shot("unscrewed");
    robot.Tap("front_wheel");
    for (int moment = 0; moment < 3; ++moment) {
      robot.Wait(1.9f);
      robot.Shot("mechanic");
    }
  }
  PutBoltsIn(robot);
  TurnAllBolts(robot);
  UntilShown(robot, "Main Camera");
}

// The needle must be showing, since the result of the search is used unchecked.
int GaugePercent() { return TireService_2::Manometer::calculationPercent(FindActive("Needle")->LocalAngle(), true); }

void BringPressureTo(Robot& robot, int percent) {
  const int way = GaugePercent() < percent ? 1 : -1;
  robot.Press(way > 0 ? "Compressor panel/Up" : "Compressor panel/Down");
  // The sign makes one test serve both directions. From 30 to 50 it is 20 at first and -2 at 52,
  // which ends the wait; from 70 it is also 20, and -1 at 49. A needle that jumps past the mark
  // therefore still stops it.
  robot.Until("the needle", [&] { return (percent - GaugePercent()) * way <= 0; });
  robot.Shot("gauge");
  robot.Release();
}

void ServeTireCustomer(Robot& robot) {
  robot.UntilUncovered("TireService");
  PlaceJack(robot);
  LiftCar(robot);
  MendWheel(robot);
  LowerCar(robot);
  PlaceCompressor(robot);
  PullDown(robot, "Compressor panel");
  BringPressureTo(robot, 50);
  const auto car = robot.Find<TireService_2::Car>();
  // The car's x scale is negative while the view is mirrored, so a positive one shows that it has
  // turned back.
  UntilPastFades(robot, "the view to turn back", [&] { return car->CarTransform()->LocalScale().x > 0; });
  robot.Wait(0.6f);
  robot.Shot("repaired");
}

void PlayTireService(Robot& robot) { PlayVisits(robot, "tire-service", kDamageSets, false, ServeTireCustomer); }

}  // namespace play
