/*
 * Runs the glassware of the colour mixing table. A tapped test tube hands its colour and number to
 * the table controller, and a tapped empty bottle offers it the next free slot. MixingActivate
 * then brings in the hand, after which each tap on the bottle is a shake that fades the result in
 * and raises the gauge. When the gauge is full, the mixed colour is stored and the table is won.
 */
#include "game/laboratory/analysis/glassware.h"

#include <cmath>

#include "engine/tween/looks.h"
#include "engine/tween/placement.h"
#include "game/laboratory/analysis/laboratory_table_controller.h"
#include "game/laboratory/tutorial_controller.h"

using namespace engine;

namespace {

constexpr int kOrderBeforeThePipette = 10;
constexpr Vec3 kHandAway{-8, 13, 0};
constexpr Vec3 kHandOnBottle{-1.6f, 4.42f, 0};
constexpr float kHandSeconds = 0.5f;
constexpr float kShakeSeconds = 0.3f;
constexpr int kShakeVibrato = 20;
constexpr float kShareOfAShake = 0.1f;
constexpr float kGaugeSeconds = 0.2f;

// Averages in whole bytes, with halves going to the even one: 1 and 0.5 become 255 and 128, their
// mean 191.5 becomes 192, and the result is 192/255.
float MeanAsByte(float a, float b) { return std::nearbyint((std::round(a * 255) + std::round(b * 255)) / 2) / 255; }

}  // namespace

void Pipette::Describe(Fields<Pipette>& fields) {
  fields.Required("colorOj", &Pipette::colorOj);
  fields.Add("selectColor", &Pipette::selectColor);
}

void Bloopers::SetParticle::Describe(Fields<SetParticle>& fields) {
  fields.Required("main", &SetParticle::main);
  fields.Add("childrens", &SetParticle::childrens);
}

void Bloopers::SetParticle::Play(Color color) const {
  // The colours are set before the start, so that the first particles can have them. Only main is
  // started here.
  main->start_color = color;
  for (const Ref<Particles>& child : childrens) child->start_color = color;
  main->Play();
}

void Bloopers::Describe(Fields<Bloopers>& fields) {
  fields.Required("particleBloopers1", &Bloopers::particleBloopers1);
  fields.Required("particleBloopers2", &Bloopers::particleBloopers2);
}

void Bloopers::PlayFX(Color color1, Color color2) {
  particleBloopers1.Play(color1);
  particleBloopers2.Play(color2);
}

namespace Deepmora {

void TestTube::Describe(Fields<TestTube>& fields) {
  fields.Required("colorObj", &TestTube::colorObj);
  fields.Required("sign", &TestTube::sign);
  fields.Operation("OnTouchDown", &TestTube::OnTouchDown);
}

void TestTube::OnWake() {
  bottleSpriteRenderer = Get<Sprite>();
  // Remembered so that step_back can undo the raised order set in OnTouchDown.
  defaultSorting = bottleSpriteRenderer->order;
}

void TestTube::Init(Color color, int num) {
  colorObj->color = color;
  number = num;
}

// Refills the tube: its colour shows in full and it no longer counts as empty.
void TestTube::Clear() {
  isEmpty = false;
  colorObj->SetFillAmount(1);
}

void TestTube::OnTouchDown() {
  // Handed to the controller, which decides when the tube returns to its usual order.
  const auto step_back = [this] { bottleSpriteRenderer->order = defaultSorting; };
  LaboratoryTableController::Instance->TapToBottle(this, GetObject().XY(), colorObj->color, number, isEmpty,
                                                   {this, step_back});
  bottleSpriteRenderer->order = kOrderBeforeThePipette;
}

void EmptyBottle::Describe(Fields<EmptyBottle>& fields) {
  fields.Required("colorSlot_1", &EmptyBottle::colorSlot_1);
  fields.Required("colorSlot_2", &EmptyBottle::colorSlot_2);
  fields.Required("result", &EmptyBottle::result);
  fields.Required("hand", &EmptyBottle::hand);
  fields.Add("punch", &EmptyBottle::punch);
  fields.Operation("OnTouchDown", &EmptyBottle::OnTouchDown);
}

Color EmptyBottle::ColorMixing(Color a, Color b) {
  return {MeanAsByte(a.r, b.r), MeanAsByte(a.g, b.g), MeanAsByte(a.b, b.b), 1};
}

void EmptyBottle::OnFirstFrame() {
  Clear();
  hand->SetPosition(kHandAway);
  punchOn = true;
}

void EmptyBottle::TupToBotttle() {
  // Once mixing is on, a tap shakes the bottle and no longer asks for a slot.
  if (mixing) return Mixing();

  TutorialController::Instance->DestroyAllHelps();
  // A negative number marks a slot as not yet filled, so the first slot is offered until
  // SetColorNumber has stored its number.
  const bool first = properComponent_1 < 0;
  LaboratoryTableController::Instance->TapEmptiedCapacity(this, GetObject().XY(), first ? colorSlot_1 : colorSlot_2,
                                                          first ? 1 : 2);
}

// The first call fills component 1 and later calls component 2. The number must not be negative,
// or the first slot still counts as free.
void EmptyBottle::SetColorNumber(int number) {
  (properComponent_1 < 0 ? properComponent_1 : properComponent_2) = number;
}

void EmptyBottle::Clear() {
  mixing = false;
  properComponent_1 = properComponent_2 = Pipette::kNoColor;
  colorSlot_1->SetFillAmount(0);
  colorSlot_2->SetFillAmount(0);
}

void EmptyBottle::MixingActivate(Ref<ui::Image> degreeMix) {
  degree = degreeMix;
  resultColor = ColorMixing(FirstColor(), SecondColor());
  // The result has its final colour from the start but is invisible; the shakes raise its alpha.
  result->color = resultColor.WithAlpha(0);
  // Taps count as shakes only once the hand has reached the bottle.
  tween::LocalMoveTo(hand, kHandOnBottle, kHandSeconds).OnComplete(this, [this] { mixing = true; });
}

void EmptyBottle::Mixing() {
  // A tap during a shake is dropped; OnShaken opens the way for the next.
  if (!punchOn) return;
  punchOn = false;
  // Each shake adds a tenth, so from 0 the third aims at about 0.3; the clamp holds it at 1.
  fade = Clamp01(fade + kShareOfAShake);
  tween::FadeTo(result, fade, kShakeSeconds);
  tween::PunchPosition(this, Vec3(punch, 0, 0), kShakeSeconds, kShakeVibrato, 0)
      .OnComplete(this, &EmptyBottle::OnShaken);
}

void EmptyBottle::OnShaken() {
  punchOn = true;
  // The next shake starts towards the other side.
  punch = -punch;
  // The gauge takes 0.2 seconds and a shake 0.3, so one fill has settled before the next shake
  // ends and adds to it.
  tween::FillTo(degree, degree->FillAmount() + kShareOfAShake, kGaugeSeconds);
  if (degree->FillAmount() >= 1) FinishMixing();
}

void EmptyBottle::FinishMixing() {
  // OnShaken has just allowed another shake; this blocks it while the hand leaves.
  punchOn = false;
  for (const Ref<ui::Image>& image : {degree, colorSlot_1, colorSlot_2}) image->GetObject().SetActive(false);
  tween::LocalMoveTo(hand, kHandAway, kHandSeconds).OnComplete(this, [this] {
    // Stored before Win, so the colour is already there for whatever winning sets off.
    Qor::BufferManager::SetVar(Buffer::Vars::MixtureColor, resultColor);
    LaboratoryTableController::Instance->Win();
  });
}

}  // namespace Deepmora
