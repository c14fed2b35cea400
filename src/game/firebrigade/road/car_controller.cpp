/*
 * Looks a short way ahead of the truck for obstacles, and passes calls between the road and the
 * truck's animator. `Process` reports a new obstacle to `RoadLocation`.
 */
#include "game/firebrigade/road/car_controller.h"

#include "engine/physics/queries.h"
#include "framework/core/next_frame_call.h"
#include "game/firebrigade/road/road_location.h"

using namespace engine;

namespace {

constexpr float kBumperX = 0.2f;  // in the world: the truck stands still and the road moves
constexpr float kReach = 1.8f;
constexpr int kHarmlessLayer = 8;

}  // namespace

void CarController::Describe(Fields<CarController>& fields) {
  fields.Required("componentSR", &CarController::componentSR);
  fields.Required("target", &CarController::target);
}

void CarController::Line(int lane) {
  for (const Ref<Renderer>& renderer : componentSR) renderer->order = OrderOfLane(lane);
}

void CarController::Process() {
  const Vec2 from = target->XY();
  // The line runs level from `target` to x = 0.2, and only its first hit counts: a harmless thing
  // in front hides an obstacle behind it for this frame.
  const auto hit = physics::FirstOnLine(from, {kBumperX, from.y});
  if (!hit || hit->distance >= kReach || hit->collider->Layer() == kHarmlessLayer) return;

  const Ref<Obstacle> obstacle = hit->collider->Get<Obstacle>();
  // The same obstacle stays on the line for many frames. Remembering it makes the truck react
  // once, until another obstacle has taken its place.
  if (!obstacle || idObstacles == &obstacle->GetObject()) return;
  idObstacles = &obstacle->GetObject();
  RoadLocation::Instance->ReactionToObstacles(obstacle->Finding(), obstacle->GetObject());
}

void CarAnimationsController::Describe(Fields<CarAnimationsController>& fields) {
  fields.Required("_animator", &CarAnimationsController::_animator);
  fields.Operation("DeactivePump", &CarAnimationsController::DeactivePump);
  fields.Operation("HidePump", &CarAnimationsController::HidePump);
}

void CarAnimationsController::Init() {
  // Takes effect a frame later, so it overrides a jolt set right after `Init` in the same frame.
  Qor::NextFrameCall::Add({this, [this] { PlayAnimation(kDriving); }});
}

void CarAnimationsController::DeactivePump() { RoadLocation::Instance->PumpDeactive(); }

void CarAnimationsController::HidePump() { RoadLocation::Instance->HidePump(); }
