/*
 * Carries one piece of the kit from the table to the character. The touch handlers lift and drag
 * it; a release over the drop zone, or a tap, leads to Checked, which fades the piece out,
 * switches it off and dresses the rig, while a dragged piece released elsewhere glides home.
 * Acvivated(true) has to come before it can be taken, and PutBack before a new visit, because the
 * fade leaves the sprite transparent.
 */
#include "game/firebrigade/dressup/dress_script.h"

#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/render/camera.h"
#include "engine/tween/placement.h"
#include "services/audio/audio_controller.h"

using namespace engine;

namespace {

constexpr float kLiftedScale = 1.21f;
constexpr int kLiftedOrder = 15;
constexpr float kDragDepth = 9;  // in front of the camera

constexpr float kGlideSeconds = 0.5f;
constexpr float kFadeStepSeconds = 0.1f;
constexpr float kFadeStep = 0.3f;

PerRun<Event<>> on_seted_disine;

void Show(const Ref<Sprite>& sprite, bool shown) {
  if (sprite) sprite->GetObject().SetActive(shown);
}

}  // namespace

void DressScript::Describe(Fields<DressScript>& fields) {
  fields.Required("CharacterNubba", &DressScript::CharacterNubba);
  fields.Add("slots", &DressScript::slots);
  fields.Add("shadow", &DressScript::shadow);
  fields.Add("shine", &DressScript::shine);
  fields.Add("Difficulty", &DressScript::Difficulty);
  fields.Add("triggerTag", &DressScript::triggerTag);
  fields.Add("onWorn", &DressScript::onWorn);
}

Event<>& DressScript::OnSetedDisine() { return *on_seted_disine; }

void DressScript::OnWake() {
  SRenderer = Get<Sprite>();
  Collider = Get<engine::Collider>();
  myTransform = Vec2(GetObject().LocalPosition());
  startScale = Vec2(GetObject().LocalScale());
  startOrder = SRenderer->order;
}

void DressScript::OnEnable() {
  Listen(gestures::OnTouchStart(), {this, &DressScript::OnTouchDown});
  Listen(gestures::OnTouchHeld(), {this, &DressScript::OnTouchMove});
  Listen(gestures::OnTouchUp(), {this, &DressScript::OnTouchUp});
  Listen(gestures::OnTap(), {this, &DressScript::OnSimpleTap});
}

void DressScript::Acvivated(bool value) {
  activate = value;
  if (value) Show(shine, true);
  Collider->SetEnabled(value);
}

void DressScript::PutBack() {
  SRenderer->color.a = 1;
  GetObject().SetActive(true);
}

// OnOverlapEnd clears the flag whichever collider has left. Setting it here for as long as the
// overlap lasts restores it if the piece is still over the drop zone.
void DressScript::OnOverlapStay(engine::Collider& other) {
  if (other.Tag() == triggerTag) onTrigger = true;
}

void DressScript::OnTouchDown(Gesture& gesture) {
  if (!activate || !gesture.Picked(GetObject())) return;
  Qor::AudioController::PlaySound("3");
  ShowLifted(true);
  focus = true;
}

void DressScript::OnTouchMove(Gesture& gesture) {
  if (focus && !Difficulty) GetObject().SetPosition(Camera::Main()->ScreenToWorld(gesture.position, kDragDepth));
}

void DressScript::OnTouchUp(Gesture& gesture) {
  if (Difficulty || !focus || !gesture.Picked(GetObject())) return;
  IsOverShadow();
  focus = false;
}

// Looks at neither Difficulty nor focus. A tap on a draggable piece can also pass through
// OnTouchUp, so a glide home may already be under way when the fade starts.
void DressScript::OnSimpleTap(Gesture& gesture) {
  if (activate && gesture.Picked(GetObject())) Checked();
}

void DressScript::IsOverShadow() { onTrigger ? Checked() : SwimBackOnTable(kGlideSeconds); }

void DressScript::Checked() {
  Collider->SetEnabled(false);
  Start(FadeOntoCharacter());
}

Routine DressScript::FadeOntoCharacter() {
  log::Info("{}", Name());
  // From 1 the alpha goes to 0.7, 0.4, 0.1 and -0.2, so the loop ends after four steps, about 0.4
  // seconds.
  while (SRenderer->color.a > 0) {
    co_await Seconds{kFadeStepSeconds};
    SRenderer->color.a -= kFadeStep;
  }
  // Must come before SetDisine raises the event, since DressUpController answers it by looking for
  // pieces that are still switched on.
  GetObject().SetActive(false);
  SwimBackOnTable(kGlideSeconds);  // unseen, to lie ready for the next visit
  SetDisine();
}

void DressScript::SetDisine() {
  Wear(*CharacterNubba, slots);
  onWorn();
  OnSetedDisine()();
}

// The collider is off during the glide so that the piece is not caught halfway. It keeps the
// lifted look until it lands, and so stays in front on its way.
void DressScript::SwimBackOnTable(float time) {
  const auto let_go = [this] {
    Collider->SetEnabled(false);
    focus = false;
  };
  const auto land = [this] {
    Collider->SetEnabled(true);
    ShowLifted(false);
  };
  tween::LocalMoveTo(this, {myTransform, 0}, time).OnStart(this, let_go).OnComplete(this, land);
}

void DressScript::ShowLifted(bool lifted) {
  GetObject().SetLocalScale({startScale * (lifted ? kLiftedScale : 1), 1});
  Sorting(lifted);
  Show(shadow, !lifted);
  Show(shine, !lifted);
}

void DressScript::Sorting(bool up) { SRenderer->order = startOrder + (up ? kLiftedOrder : 0); }
