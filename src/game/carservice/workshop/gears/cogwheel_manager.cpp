/*
 * Runs the cogwheel puzzle, from building a level to the win. A loose wheel dropped near an axis
 * is checked for room and colour, and then a wheel of the same name that the axis already holds is
 * mounted in its place. Turning spreads from the main wheel through the wheels that mesh, and the
 * level is won when all its axes turn. The state lies in the axes' active wheels and their speeds,
 * so mounting, passing on and checking must run in that order.
 */
#include "game/carservice/workshop/gears/cogwheel_manager.h"

#include <algorithm>

#include "engine/core/chance.h"
#include "engine/core/log.h"
#include "engine/particles/particles.h"
#include "engine/scene/templates.h"
#include "engine/tween/placement.h"
#include "game/carservice/workshop/stage_helpers.h"
#include "game/carservice/workshop/tutorial_manager.h"
#include "services/audio/audio_controller.h"

namespace Workshop {
namespace {

using engine::Ref;
using Qor::AudioController;

constexpr float kAxisReach = 1;
constexpr float kAxisRadius = 0.45f;
constexpr int kMotorTeeth = 18;
constexpr float kPauseAfterWin = 2;

// Measures for one size of wheel, found by the second piece of the wheel's name: a name ending in
// "_2" gets join 1.2, tooth 1.3 and angle -3.2. An unknown size gets zeros.
struct WheelSize {
  std::string_view name;
  float join = 0, tooth = 0, rest_angle = 0;
};

constexpr WheelSize kSizes[] = {
    {"0", 2.2f, 2.4f, -8.22f}, {"1", 1.7f, 1.95f, 7.2f}, {"2", 1.2f, 1.3f, -3.2f}, {"3", 0.9f, 1.05f, -20}};

WheelSize SizeOf(const SizedCogwheel& wheel) {
  const auto* size = std::ranges::find(kSizes, PieceOf(wheel.Name(), '_', 1), &WheelSize::name);
  return size == std::end(kSizes) ? WheelSize{} : *size;
}

}  // namespace

void CogwheelManager::Describe(engine::Fields<CogwheelManager>& fields) {
  fields.Add("cameraMain", &CogwheelManager::cameraMain);
  fields.Required("levelPosition", &CogwheelManager::levelPosition);
  fields.Required("cogwheelsControllers", &CogwheelManager::cogwheelsControllers);
  fields.Required("levels", &CogwheelManager::levels);
  fields.Required("wellDone", &CogwheelManager::wellDone);
  fields.Required("stars", &CogwheelManager::stars);
  fields.Add("Speed", &CogwheelManager::Speed);
}

void CogwheelManager::OnEnable() {
  for (const auto& axis : axises) {
    for (const auto& wheel : axis->list) {
      const WheelSize size = SizeOf(*wheel);
      // Wheels on the axes also take a rest angle; the loose ones below go without.
      wheel->SetRadius(size.join, size.tooth, size.rest_angle);
    }
  }
  for (const auto& wheel : cogwheelsControllers) {
    const WheelSize size = SizeOf(*wheel);
    wheel->SetRadius(size.join, size.tooth);
    wheel->cameraMain = cameraMain;
  }
  // Heard once however often the manager is enabled, until it is released.
  for (const auto& wheel : cogwheelsControllers) {
    wheel->SetAxis -= {this, &CogwheelManager::SetCogwheel};
    wheel->SetAxis += {this, &CogwheelManager::SetCogwheel};
  }
}

void CogwheelManager::OnDisable() {
  for (const auto& axis : axises) {
    if (axis) axis->RemovedCogwheelEvent -= {this, &CogwheelManager::RegulateRotationCogwheel};
  }
}

Ref<engine::Object> CogwheelManager::SetLevel(bool random, int level) {
  const int count = static_cast<int>(levels.size());
  if (random) level = engine::chance::Range(0, count);
  // An index out of range keeps the current level and its axes. With no levels the count is 0, so
  // a random pick is turned down here too.
  if (level < 0 || level >= count) return currentLevel;
  currentLevel = engine::Instantiate(levels[static_cast<std::size_t>(level)],
                                     engine::Vec3(cameraMain->GetObject().XY(), levelPosition->Position().z));
  axises = currentLevel->Get<LevelInfoCogwheel>()->axis;
  // Heard from the level's building until the manager is next disabled.
  for (const auto& axis : axises) {
    if (axis) axis->RemovedCogwheelEvent += {this, &CogwheelManager::RegulateRotationCogwheel};
  }
  // Lets CheckGameOver report a win again for the new level.
  won_ = false;
  return currentLevel;
}

void CogwheelManager::HideCurrentLevel() {
  if (currentLevel) currentLevel->SetActive(false);
}

void CogwheelManager::Release() {
  if (currentLevel) currentLevel->Destroy();
  GetObject().SetActive(false);
  for (const auto& wheel : cogwheelsControllers) wheel->SetAxis -= {this, &CogwheelManager::SetCogwheel};
}

void CogwheelManager::SetCogwheel(CogwheelController& wheel) {
  const Ref<AxisController> axis = AxisUnder(wheel);
  const Ref<TorqueScript> mounted = axis ? axis->GetCogwheel(wheel.Name()) : nullptr;
  // A miss sends the wheel back without a sound; a wheel that reaches an axis but doesn't fit also
  // gets the "wrong_2" sound.
  if (!mounted) return wheel.TurnBackCogwheel();
  if (!Fits(wheel, *axis)) {
    AudioController::PlaySound("wrong_2");
    return wheel.TurnBackCogwheel();
  }
  axis->Mount(mounted);
  if (axis->mainAxis) {
    // A main wheel turns a whole number of times as fast as one with the motor's teeth: the remainder is dropped.
    const int whole_ratio = kMotorTeeth / mounted->CogQuantity;
    mounted->speed = static_cast<float>(whole_ratio * Speed);
  }
  PassOnTurning();
  CheckGameOver();
  AudioController::PlaySound("cogwheel");
  wheel.Reset();
}

/// The last within reach; none if one of those carries this very wheel already.
Ref<AxisController> CogwheelManager::AxisUnder(const CogwheelController& wheel) const {
  Ref<AxisController> target;
  for (const auto& axis : axises) {
    if (glm::distance(axis->GetObject().XY(), wheel.GetObject().XY()) >= kAxisReach) continue;
    const Ref<TorqueScript> twin = axis->GetCogwheel(wheel.Name());
    if (twin && twin->GetObject().IsSwitchedOn()) return nullptr;
    target = axis;
  }
  return target;
}

/// The colour is judged along with the neighbours, so a lone axis takes any.
bool CogwheelManager::Fits(const CogwheelController& wheel, const AxisController& target) const {
  const engine::Vec3 place = target.GetCogwheel(wheel.Name())->GetObject().Position();
  return std::ranges::all_of(axises, [&](const auto& other) {
    const float distance = glm::distance(other->GetObject().Position(), place);
    // Distance 0 means the target axis itself, which is no neighbour.
    if (distance == 0) return true;
    // What is left between the wheel's rim and the other axis must clear that axis and the wheel
    // on it. A wheel with join 1.2 at distance 2 leaves 0.8: enough beside a bare axis, which
    // needs 0.45, but too little beside a wheel with join 0.9.
    const float room = distance - wheel.RadiusJoin();
    return target.color == wheel.color && room >= kAxisRadius &&
           (!other->ActiveCogwheel || room >= other->ActiveCogwheel->RadiusJoin());
  });
}

// Without a wheel on the main axis nothing is driven. Otherwise the main wheel drives its
// neighbours, and then the wheels take their turn as driver in the order of `axises`. In a chain
// of main, A and B listed in that order, the main wheel turns A and then A turns B.
void CogwheelManager::PassOnTurning() {
  std::vector<Ref<TorqueScript>> wheels;
  Ref<TorqueScript> main_wheel;
  for (const auto& axis : axises) {
    if (!axis->ActiveCogwheel) continue;
    wheels.push_back(axis->ActiveCogwheel);
    if (axis->mainAxis) main_wheel = axis->ActiveCogwheel;
  }
  if (!main_wheel) return;

  const auto drive_with = [&](const TorqueScript& driver) {
    for (const auto& wheel : wheels) {
      // A wheel that already turns keeps its speed, so two meshing wheels don't drive each other
      // back and forth.
      if (wheel->speed <= 0 && wheel->Meshes(driver)) wheel->DriveBy(driver);
    }
  };
  drive_with(*main_wheel);
  for (const auto& driver : wheels) drive_with(*driver);
}

void CogwheelManager::CheckGameOver() {
  engine::log::Info("##### CheckGameOver");
  // `won_` holds back a second celebration and a second GameOverEvent if a wheel is placed during
  // the pause.
  if (won_ || !std::ranges::all_of(axises, [](const auto& axis) { return axis->Turns(); })) return;
  won_ = true;
  AudioController::PlaySound("StarsSound");
  TutorialManager::Instance()->SwitchOff();
  wellDone->Play();
  stars->Play();
  engine::tween::AfterGameTime(kPauseAfterWin, {this, [this] { GameOverEvent(); }});
}

// Stops the wheels on axes numbered `number` or higher: for 2, axes 2 and 3 stop while 0 and 1
// turn on. Speed 0 also marks them as free to be driven, which happens when the next wheel is
// mounted.
void CogwheelManager::RegulateRotationCogwheel(int number) {
  for (const auto& axis : axises) {
    if (axis->ActiveCogwheel && axis->AxisNumber() >= number) axis->ActiveCogwheel->speed = 0;
  }
}

void CogwheelHint::Describe(engine::Fields<CogwheelHint>& fields) {
  fields.Required("puzzle", &CogwheelHint::puzzle_);
  fields.Add("seconds", &CogwheelHint::seconds_);
}

// Points from a loose wheel to the first bare axis, going by colour and not by size. If several
// wheels share the colour, the last one listed is the start; with no bare axis the hint switches
// itself off.
void CogwheelHint::OnEnable() {
  const auto bare = std::ranges::find_if(puzzle_->axises, [](const auto& axis) { return !axis->ActiveCogwheel; });
  if (bare == puzzle_->axises.end()) return GetObject().SetActive(false);
  for (const auto& wheel : puzzle_->cogwheelsControllers) {
    if (wheel->color == (*bare)->color) GetObject().SetXY(wheel->GetObject().XY());
  }
  glide_ = engine::tween::MoveXYTo(this, (*bare)->GetObject().XY(), seconds_)
               .Ease(engine::Ease::InOutCubic)
               .Loops(engine::Tween::kForever);
}

}  // namespace Workshop
