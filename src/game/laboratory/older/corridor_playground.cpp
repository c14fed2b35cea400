/*
 * Slides the corridor past the runner, shows how far he has come, and plays the ending at the
 * elevator. Go is called by NubbaController once he has run in, and from then on OnFrame moves the
 * track and derives the marker from the elevator's x. When the marker reaches its end, the sliding
 * stops for good and the TakeTheElevator routine takes over. The runner pauses the corridor
 * through SetSpeed, which leaves run untouched.
 */
#include "game/laboratory/older/corridor_playground.h"

#include "engine/core/clock.h"
#include "engine/tween/placement.h"
#include "game/laboratory/older/clips.h"
#include "game/laboratory/older/corridor_obstacles.h"
#include "game/laboratory/older/elevator.h"
#include "game/laboratory/older/nubba_controller.h"
#include "game/laboratory/tutorial_controller.h"
#include "services/audio/audio_controller.h"

namespace Deepmora {
namespace {

using namespace engine;

constexpr float kMarkerEnd = 6;
const Vec3 kWaitingPlace{-2.4f, 0.4f, 0};

}  // namespace

void CorridorPlayground::Describe(Fields<CorridorPlayground>& fields) {
  using Self = CorridorPlayground;
  fields.Required("passedWay", &Self::passedWay);
  fields.Required("passedFill", &Self::passedFill);
  fields.Required("elevatorTR", &Self::elevatorTR);
  fields.Required("nubba", &Self::nubba);
  fields.Required("elevator", &Self::elevator);
  fields.Add("speedObstacles", &Self::speedObstacles);
  fields.Required("track", &Self::track);
  fields.Required("trackObstacles", &Self::trackObstacles);
  fields.Add("pointsTrack", &Self::pointsTrack);
  fields.Add("poolObstcle", &Self::poolObstcle);
}

void CorridorPlayground::OnFirstFrame() {
  run = false;
  Qor::AudioController::PlayMusic("Loop 23 song");
}

void CorridorPlayground::Go() {
  run = true;
  speedCorridor = kSpeed;
}

void CorridorPlayground::OnFrame() {
  if (!run) return;
  Looper(speedCorridor);

  const Vec2 marker = passedWay->XY();
  // This reads the marker as the previous frame left it, so the ending starts one frame after the
  // marker arrives. Clearing run below keeps the routine from being started again.
  if (marker.x >= kMarkerEnd) {
    NubbaGoToelevator();
    run = false;
    return;
  }
  const float x = PassedWay(elevatorTR->Position().x);
  passedWay->SetPosition({x, marker.y, 0});
  // Maps the marker's range of -4 to 6 onto a fill of 0 to 1; a marker at x 1 gives 0.5.
  passedFill->SetFillAmount(x / 10 + 0.4f);
}

void CorridorPlayground::Looper(float speed) {
  // Speed is in units per second: at 3, half a second slides the corridor 1.5 units to the left.
  // Track and obstacles share one vector, so they stay aligned.
  const Vec3 slide{-speed * clock::Delta(), 0, 0};
  track->MoveBy(slide);
  trackObstacles->MoveBy(slide);
}

// The marker rises as the elevator's x falls: 166 gives -4, 83 gives 1, and 0 gives kMarkerEnd.
float CorridorPlayground::PassedWay(float posNubba) { return posNubba / -16.6f + kMarkerEnd; }

void CorridorPlayground::NubbaGoToelevator() {
  TutorialController::Instance->CurrentSceneTutorialEnd();
  // Swipes are shut off before the walk, since a lane change would move him at the same time as
  // the routine.
  nubba->SetControl(false);
  Start(TakeTheElevator());
}

Routine CorridorPlayground::TakeTheElevator() {
  co_await tween::MoveTo(nubba, kWaitingPlace, 2);
  nubba->CallTheElevator();
  elevator->CallTheElevator(true);
  co_await Seconds{5};

  elevator->CallTheElevator(false);
  co_await Act(elevator->GetAnimation(), "ElevatorOpening");

  nubba->Run();
  // This is not awaited, so he shrinks during the two seconds of the walk below.
  tween::ScaleTo(nubba, Vec3{0.7f, 0.7f, 0}, 2);
  // The walk ends 5 below the elevator's z, and the shift by 10 that follows puts him 5 above it.
  co_await tween::MoveTo(nubba, elevatorTR->Position() - Vec3{0, 0, 5}, 2);

  nubba->GetObject().MoveBy({0, 0, 10});  // behind the doors
  co_await Act(nubba->GetAnimation(), "Click");
  elevator->ElevatorClose();
}

}  // namespace Deepmora
