/*
 * Plays the mechanic's two round trips: to the car empty-handed, back with the old wheel, out
 * again with the new one, and home. An arrival starts the next clip or walk, until the last raises
 * FinishedEvent. An event within a clip changes what his hand holds and tells the listeners, and
 * the clip's end sends him back. With the default walkTime the four walks take 8 seconds.
 */
#include "game/carservice/tires/worker.h"

#include "engine/tween/placement.h"
#include "game/carservice/tires/sound_loop.h"

namespace TireService_2 {
namespace {

using engine::Rig;
using Qor::AudioController;

// Each is a clip, and the event within it.
constexpr std::string_view kTake = "TakeTheWheel";
constexpr std::string_view kPut = "PutTheWheel";

constexpr std::string_view kHand = "WeaponR";
constexpr std::string_view kSteps = "shagi";

}  // namespace

void Worker::Describe(engine::Fields<Worker>& fields) {
  fields.Required("worker", &Worker::worker);
  fields.Required("WaitingPosition", &Worker::WaitingPosition);
  fields.Required("PositionToChangeWheel", &Worker::PositionToChangeWheel);
  fields.Add("walkTime", &Worker::walkTime);
}

void Worker::OnEnable() {
  worker->flip_x = false;
  GetObject().SetPosition(WaitingPosition->Position());
  Listen(worker, &engine::Rig::on_event, {this, &Worker::OnAnimationEvent});
  Listen(worker, &engine::Rig::on_complete, {this, &Worker::OnAnimationComplete});
}

void Worker::WalkTo(const engine::Object& place, engine::Callback<> on_arrival) {
  // He is flipped only on the way home, which is told by comparing the objects' addresses.
  worker->flip_x = WaitingPosition == &place;
  RestartLoop(_stepSound, kSteps);
  engine::tween::MoveTo(this, place.Position(), walkTime).Linear().OnComplete(this, [this, on_arrival] {
    // Stopped before on_arrival, because that may start the loop again, as TakeOldWheel does, and
    // a later stop would silence it.
    _stepSound.Stop();
    on_arrival();
  });
}

void Worker::PutNewWheel() {
  AudioController::PlaySound("koleso 1");
  worker->SetAttachment(kHand, "");
  worker->Play("Walk", Rig::kLoop);
  WalkTo(*PositionToChangeWheel, {this, &Worker::TakeOldWheel});
}

void Worker::TakeOldWheel() {
  RestartLoop(_stepSound, kSteps);
  worker->Play(kTake);
}

void Worker::BringNewWheel() {
  AudioController::PlaySound("koleso 1");
  worker->SetAttachment(kHand, "Wheels/koleso5");
  // No walk clip is started here, as the Walk2 loop from the way back goes on.
  WalkTo(*PositionToChangeWheel, {this, [this] { worker->Play(kPut); }});
}

void Worker::OnAnimationEvent(const engine::Take&, const std::string& name) {
  if (name == kTake) {
    AudioController::PlaySound("koleso 2");
    worker->SetAttachment(kHand, "Wheels/5koleso5polomka");
    TakeWheelEvent();
  } else if (name == kPut) {
    AudioController::PlaySound("koleso 2");
    PutWheelEvent();
    worker->SetAttachment(kHand, "");
  }
}

void Worker::OnAnimationComplete(const engine::Take& take) {
  if (take.ClipName() == kTake) {
    worker->Play("Walk2", Rig::kLoop);
    WalkTo(*WaitingPosition, {this, &Worker::BringNewWheel});
  } else if (take.ClipName() == kPut) {
    worker->Play("Walk", Rig::kLoop);
    WalkTo(*WaitingPosition, {this, [this] { FinishedEvent(); }});
  }
}

}  // namespace TireService_2
