/*
 * Steps through the dress-up story and, apart from it, lets the pieces glow when the player is
 * idle. StoryContinue waits, moves to the next stage and enters it through Story; the character's
 * arrival calls CallBackMethod, which calls StoryContinue again. In stage2 the story waits for the
 * player instead, until the last piece is on. Init sets the first step going, and OnDisable
 * undresses the character and returns to Start.
 */
#include "game/firebrigade/dressup/dress_up_controller.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "framework/core/next_frame_call.h"
#include "game/firebrigade/dressup/dress_script.h"
#include "game/firebrigade/dressup/nubba_controller.h"
#include "game/firebrigade/garage/garage.h"
#include "game/kit/hint_script.h"
#include "services/audio/audio_controller.h"

using namespace engine;

namespace {

constexpr float kAlarmVolume = 0.5f;

// Seconds
constexpr float kBetweenStages = 0.5f;
constexpr float kRunIn = 2;
constexpr float kFirstHintGrace = 2;
constexpr float kFirstGlowGrace = 2.2f;
constexpr float kTouchGrace = 0.2f;
constexpr float kGlowHold = 2;

constexpr int kGlowFrames = 60;
constexpr float kGlowStep = 0.016f;

bool IsOnTable(const Ref<DressScript>& piece) { return piece->GetObject().IsSwitchedOn(); }

// The list is taken by value because the routine goes on over many frames after the call. The step
// counts frames and not time: 60 times 0.016 changes the alpha by 0.96, in about a second at 60
// frames a second.
Routine Brighten(std::vector<Ref<Sprite>> glows, float step) {
  for (int frame = 0; frame < kGlowFrames; ++frame) {
    for (const Ref<Sprite>& glow : glows) glow->color.a += step;
    co_await NextFrame{};
  }
}

}  // namespace

void DressUpController::Describe(Fields<DressUpController>& fields) {
  fields.Required("nubba", &DressUpController::nubba);
  fields.Required("positionStart", &DressUpController::positionStart);
  fields.Required("positionHold", &DressUpController::positionHold);
  fields.Required("positionTube", &DressUpController::positionTube);
  fields.Required("elements", &DressUpController::elements);
  fields.Add("timeTillShow", &DressUpController::timeTillShow);
}

void DressUpController::OnEnable() {
  Listen(DressScript::OnSetedDisine(), {this, &DressUpController::CallBackMethod2});
  const Ref<HintScript> hint = Get<HintScript>();
  hint->SetEnabled(true);
  hint->counter = -kFirstHintGrace;
  // Starting below zero lengthens the first wait: with timeTillShow at 3 the pieces glow after 5.2
  // seconds at the earliest.
  counter = -kFirstGlowGrace;
  // A highlight that was cut short would not have cleared this itself, and OnFrame would then
  // never start another.
  showing = false;
}

void DressUpController::OnDisable() { Release(); }

void DressUpController::Init() {
  alarm = Qor::AudioControllerBase::PlayMusic("alarm").Volume(kAlarmVolume);
  stage = Stages::Start;
  nubba->Move(positionStart->Position(), {}, 0);
  StoryContinue(kBetweenStages);
  for (const Ref<DressScript>& piece : elements) Qor::NextFrameCall::Add({piece, &DressScript::PutBack});
}

void DressUpController::Release() {
  nubba->InitDress();
  stage = Stages::Start;
  if (alarm) alarm.Stop();
}

// The stage changes only when the delay is over, so until then Stage() still gives the old one.
void DressUpController::StoryContinue(float delay) {
  const auto next = [this] {
    stage = GetNextEnumValueOf(stage);
    Story();
  };
  tween::AfterRealTime(delay, {this, next});
}

void DressUpController::Story() {
  log::Info("Stage: {}", NameOf(stage));
  switch (stage) {
    case Stages::Start:
      break;
    case Stages::stage1:
      nubba->Move(positionHold->Position(), {this, &DressUpController::CallBackMethod}, kRunIn);
      break;
    case Stages::stage2:
      for (const Ref<DressScript>& piece : elements) piece->Acvivated(true);
      break;
    case Stages::stage3:
      nubba->Jump(positionTube->Position(), {this, &DressUpController::CallBackMethod});
      break;
    case Stages::End:
      Garage::Instance->backFromDressUp = true;
      Get<HintScript>()->SetEnabled(false);
      GameManager::Instance->LayoutTransition(GameManager::Scenes::Garage);
      break;
  }
}

void DressUpController::CallBackMethod() { StoryContinue(kBetweenStages); }

void DressUpController::CallBackMethod2() {
  // The piece that raised the event is already switched off, so the last one finds none on the
  // table.
  if (std::ranges::none_of(elements, IsOnTable)) CallBackMethod();
}

void DressUpController::OnFrame() {
  // Comes before the check of showing, so a touch during a glow also puts off the next one.
  if (input::PointerIsHeld()) counter = -kTouchGrace;
  if (showing) return;
  counter += clock::Delta();
  if (counter < timeTillShow) return;
  showing = true;
  counter = 0;
  Start(HighlightDressParts());
}

Routine DressUpController::HighlightDressParts() {
  std::vector<Ref<Sprite>> glows;
  // The list is made once, so a piece put on during the glow is still dimmed again and does not
  // come back too bright on the next visit.
  for (const Ref<DressScript>& piece : elements) {
    if (IsOnTable(piece)) glows.push_back(piece->GetObject().Child(0)->Get<Sprite>());
  }
  const Routine up = Brighten(glows, kGlowStep);
  co_await up;
  co_await Seconds{kGlowHold};
  const Routine down = Brighten(glows, -kGlowStep);
  co_await down;
  showing = false;
}
