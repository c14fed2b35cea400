/*
 * Controls the corridor's runner: his lanes, his collisions and his clips. He first runs in to his
 * place, and the end of that tween starts CorridorPlayground. From then on the corridor moves and
 * he does not, so OnFrame looks for obstacles that come to the point just ahead of him. A
 * collision starts a routine that calls Halt, plays its scene and calls GoOn, which gives back
 * both the swipes and the corridor's speed. CorridorPlayground takes control of him for the
 * ending.
 */
#include "game/laboratory/older/nubba_controller.h"

#include <utility>

#include "engine/core/chance.h"
#include "engine/physics/queries.h"
#include "engine/tween/placement.h"
#include "game/laboratory/older/corridor_obstacles.h"
#include "game/laboratory/older/corridor_playground.h"
#include "game/laboratory/tutorial_controller.h"
#include "services/audio/audio_controller.h"

namespace Deepmora {
namespace {

using namespace engine;
using Qor::AudioController;

constexpr float kRunningX = -5;
constexpr float kLaneChangeSeconds = 0.3f;
constexpr float kReach = 0.1f;
constexpr float kTalkingDistance = 1.7f;

}  // namespace

void NubbaController::Describe(Fields<NubbaController>& fields) {
  fields.Required("nubbanAnimations", &NubbaController::nubbanAnimations);
  fields.Required("nubbaTransform", &NubbaController::nubbaTransform);
  fields.Required("corridorLines", &NubbaController::corridorLines);
  fields.Required("target", &NubbaController::target);
  fields.Required("fx", &NubbaController::fx);
}

void NubbaController::OnEnable() {
  Listen(nubbanAnimations, &Rig::on_event, {this, &NubbaController::OnEvent});
  Listen(gestures::OnSwipe(), {this, &NubbaController::On_Swipe});
}

void NubbaController::OnFirstFrame() {
  StartAnimation();
  AudioController::PlaySound("NOISE");
  isSwipe = false;
  Run();
  control = true;
}

void NubbaController::StartAnimation() {
  // The corridor stands still until he reaches his place; the swipe hint is shown at that same
  // moment.
  tween::MoveXTo(nubbaTransform, kRunningX, 2).Linear().OnComplete(this, [] {
    CorridorPlayground::Instance->Go();
    TutorialController::Instance->Swipe(Vec2{0, -2}, Vec2{0, 3}, false);
  });
}

void NubbaController::Run() { nubbanAnimations->Play("Run", Rig::kLoop); }

void NubbaController::CallTheElevator() {
  nubbanAnimations->Play("Click");
  // Queued behind the single click, so he falls into the idle loop without a timer.
  nubbanAnimations->Queue("Idle2", Rig::kLoop);
}

void NubbaController::Idle3() { nubbanAnimations->Play("Idle3", Rig::kLoop); }

void NubbaController::OnEvent(const Take&, const std::string& event) {
  if (event == "StepR" || event == "StepL") AudioController::PlaySound("Step");
  if (event == "collision") AudioController::PlaySound("collisionPow");
}

void NubbaController::On_Swipe(Gesture& gesture) {
  // The two limits keep curentLine between 0 and 3, so corridorLines needs four entries. A swipe
  // beyond the outer lanes is ignored and leaves the hints up.
  const bool down = gesture.swipe == Swipe::Down && curentLine < kLastLine;
  const bool up = gesture.swipe == Swipe::Up && curentLine > 0;
  if (isSwipe || !control || !(down || up)) return;

  TutorialController::Instance->DestroyAllHelps();
  // Blocks further swipes until the 0.3 second tween ends; otherwise two tweens would pull at his
  // y together.
  isSwipe = true;
  curentLine += down ? 1 : -1;
  const auto line = static_cast<float>(curentLine);
  // The lanes nearer the front get a lower z: a swipe down to lane 3 gives -4.1, and one up to
  // lane 2 gives -3.3. It is set at once, while the height follows with the tween.
  GetObject().SetZ(down ? -(line + 1.1f) : -1.1f * (line + 1));
  tween::MoveYTo(this, corridorLines.at(curentLine), kLaneChangeSeconds).OnComplete(this, [this] { isSwipe = false; });
}

void NubbaController::OnFrame() {
  const Vec2 ahead = target->XY();
  const auto hit = physics::FirstOnLine(ahead, {0.1f, ahead.y});
  // The line reaches far along the lane, but a hit counts only within 0.1 of the target point.
  if (!hit || hit->distance > kReach) return;
  Object& met = hit->collider->GetObject();
  // Stores the new id and compares it with the former one, so a contact lasting many frames is
  // handled once. Ids 7, 7, 9 in successive frames are handled, skipped and handled.
  if (std::exchange(idObstacle, met.Id()) == met.Id()) return;

  if (met.Tag() == "door") {
    const Ref<DoorController> door = met.Get<DoorController>();
    if (!door->IsOpen()) return;
    door->Close();
    Collision(met, nullptr);
  } else if (met.Tag() == "patient" || met.Tag() == "subject") {
    const Ref<Obstacle> obstacle = met.Get<Obstacle>();
    // The obstacle reacts first, so a patient already stands still when TalkTo reads where he is.
    obstacle->Collision();
    Collision(met, obstacle);
  }
}

void NubbaController::Collision(Object& subject, Ref<Obstacle> obstacle) {
  if (subject.Tag() == "door" || subject.Tag() == "subject") Start(Stumble());
  if (subject.Tag() == "patient") Start(TalkTo(obstacle));
}

Routine NubbaController::Stumble() {
  Halt();
  fx->Play();
  // Waits for one length of the fall, even though the clip is started as a loop.
  const float fall = nubbanAnimations->Play("Collision", Rig::kLoop)->Length();
  nubbanAnimations->Queue("Run", Rig::kLoop);
  co_await Seconds{fall};
  GoOn();
}

Routine NubbaController::TalkTo(Ref<Obstacle> patient) {
  Halt();
  // Taken before the step towards the patient, since it is the place he has to return to.
  const float own_x = GetObject().Position().x;
  // He stops 1.7 to the left of the patient: one at x -3 brings him to -4.7.
  co_await tween::MoveXTo(this, patient->GetObject().Position().x - kTalkingDistance, 0.2f).Linear();

  nubbanAnimations->Play("Say", Rig::kLoop);
  const std::string apology = fmt::format("nb-{}", chance::Range(40, 43));
  co_await Seconds{AudioController::PlaySound(apology, Qor::StreamGroup::VOICE)};

  Run();
  // The corridor moves again before he is back in place; the return takes half a second and is not
  // awaited.
  GoOn();
  tween::MoveXTo(this, own_x, 0.5f);
  patient->Go();
}

// Stops the corridor by its speed alone. It must be followed by GoOn, or he stays deaf to swipes
// and the corridor stands still.
void NubbaController::Halt() {
  control = false;
  CorridorPlayground::Instance->SetSpeed(0);
}

void NubbaController::GoOn() {
  control = true;
  CorridorPlayground::Instance->SetSpeed(CorridorPlayground::kSpeed);
}

}  // namespace Deepmora
