/*
 * Drives the corridor's elevator, the ride in it and the walk out of it. The ride counts floors
 * with a tween, whose end starts the Arrive routine: a jolt, the door's slide, then Skip. The walk
 * is one routine that moves Nubba along the points in way and closes the elevator and the
 * laboratory door as he passes. In both routines an awaited tween holds back the next step, and
 * one that is not awaited runs beside it.
 */
#include "game/laboratory/older/elevator.h"

#include "engine/core/log.h"
#include "engine/tween/placement.h"
#include "game/laboratory/older/clips.h"
#include "services/audio/audio_controller.h"

using namespace engine;
using Qor::AudioController;

void ElevatorController::Describe(Fields<ElevatorController>& fields) {
  fields.Required("mainAnimation", &ElevatorController::mainAnimation);
  fields.Required("indecator", &ElevatorController::indecator);
}

void ElevatorNumberTable::Describe(Fields<ElevatorNumberTable>& fields) {
  fields.Required("number", &ElevatorNumberTable::number);
  fields.Required("cam", &ElevatorNumberTable::cam);
  fields.Required("ind", &ElevatorNumberTable::ind);
  fields.Required("elevatorDoor", &ElevatorNumberTable::elevatorDoor);
  fields.Operation("Skip", &ElevatorNumberTable::Skip);
}

void ElevatorNumberTable::OnFirstFrame() {
  AudioController::PlayMusic("Loop 26 song");
  // Seven minus one floors in six linear seconds makes one floor a second.
  tween::Value(1, 7, 6, {this, &ElevatorNumberTable::UpdateScores})
      .Linear()
      .OnComplete(this, &ElevatorNumberTable::FinishAnimation);
}

// The cast drops the fraction, so 3.9 still shows 3, and 7 appears only when the tween reaches its
// end.
void ElevatorNumberTable::UpdateScores(float floor) { number->SetText(std::to_string(static_cast<int>(floor))); }

void ElevatorNumberTable::FinishAnimation() {
  ind->SetActive(false);
  Start(Arrive());
}

Routine ElevatorNumberTable::Arrive() {
  co_await tween::PunchPosition(cam, {0, 0.3f, 0}, 1, 8, 1);
  co_await tween::MoveXTo(elevatorDoor, 23, 1).Ease(Ease::OutCirc);
  Skip();
}

void ElevatorNumberTable::Skip() { log::Error("SceneLoader.SwitchToScene(Scenes.nineTh_floor);"); }

void OutOfTheElevator::Describe(Fields<OutOfTheElevator>& fields) {
  fields.Required("nubba", &OutOfTheElevator::nubba);
  fields.Required("elevator", &OutOfTheElevator::elevator);
  fields.Required("nubbaanimations", &OutOfTheElevator::nubbaanimations);
  fields.Required("doorAnimation", &OutOfTheElevator::doorAnimation);
  fields.Required("way", &OutOfTheElevator::way);
  fields.Operation("Skip", &OutOfTheElevator::Skip);
}

void OutOfTheElevator::OnFirstFrame() {
  GotoLaboratory();
  AudioController::PlayMusic("Loop 26 song");
}

// The list way must hold at least four points, because at() throws for an index that is missing.
Routine OutOfTheElevator::Walk() {
  co_await Deepmora::Act(*nubbaanimations, "Idle3");
  nubbaanimations->Play("Run", Rig::kLoop, 1);
  tween::ScaleTo(nubba, 1, 2);
  co_await tween::MoveTo(nubba, way.at(0), 2).Linear();

  // The doors start to close once he stands at the first point, and he walks on without waiting
  // for them.
  elevator->Play("ElevatorClosing");
  co_await tween::MoveTo(nubba, way.at(1), 3).Linear();
  // The shrinking takes 1.5 seconds, so it outlasts the 0.5 second leg below and ends one second
  // into the last leg.
  tween::ScaleTo(nubba, 0.8f, 1.5f);
  co_await tween::MoveTo(nubba, way.at(2), 0.5f).Linear();
  co_await tween::MoveTo(nubba, way.at(3), 1.5f).Linear();
  doorAnimation->Play("DoorClosing");
}
