/*
 * Turns touches into moves of a patch. A left swipe on a ButtonOfPanel asks the playground for its
 * number, and if that fits, the playground initialises the shared Patch and hands it the same
 * gesture. The patch then follows the finger until a release sends it to CancelChoice. Tray drives
 * a patch of its own through the same Init.
 */
#include "game/laboratory/surgery/patch.h"

#include "engine/tween/placement.h"
#include "game/laboratory/surgery/operating_room_playground.h"

namespace Deepmora {

using namespace engine;

namespace {

constexpr float kTraySeconds = 0.2f;

}  // namespace

void Patch::Describe(Fields<Patch>& fields) {
  fields.Add("returnPosition", &Patch::returnPosition);
  fields.Required("slot_1", &Patch::slot_1);
  fields.Required("slot_2", &Patch::slot_2);
}

void Patch::OnEnable() {
  Listen(gestures::OnTouchStart(), {this, &Patch::OnTouchStart});
  Listen(gestures::OnTouchHeld(), {this, &Patch::OnTouchHeld});
  Listen(gestures::OnTouchUp(), {this, &Patch::OnTouchUp});
}

void Patch::Init(int num, Vec2 position) {
  GetObject().SetActive(true);
  GetObject().SetLocalPosition({position, 0});
  number_ = num;
  press = false;
  slot_1->SetSkin(std::to_string(num));
  slot_2->SetSkin(std::to_string(num));
}

void Patch::Reset() { GetObject().SetPosition(returnPosition); }

void Patch::OnTouchStart(Gesture& gesture) {
  if (!gesture.Picked(GetObject())) return;
  press = true;
  OperatingRoomPlayground::Instance->SelectedPatch(this);
}

void Patch::OnTouchHeld(Gesture& gesture) {
  // Tests `press` instead of what was picked, so the patch keeps following once it is held.
  if (press) GetObject().SetPosition(gesture.WorldPoint());
}

void Patch::OnTouchUp(Gesture& gesture) {
  if (gesture.Picked(GetObject())) OperatingRoomPlayground::Instance->CancelChoice();
}

void ButtonOfPanel::Describe(Fields<ButtonOfPanel>& fields) {
  fields.Add("number", &ButtonOfPanel::number);
  fields.Add("numVariant", &ButtonOfPanel::numVariant);
}

void ButtonOfPanel::OnEnable() {
  Listen(gestures::OnDrag(), {this, &ButtonOfPanel::OnDrag});
  Listen(gestures::OnDragEnd(), {this, &ButtonOfPanel::OnDragEnd});
}

void ButtonOfPanel::OnDrag(Gesture& gesture) {
  // Once the patch has taken over the gesture, the button is no longer the picked object and this
  // test fails.
  if (!active || gesture.swipe != Swipe::Left || !gesture.Picked(GetObject())) return;
  OperatingRoomPlayground::Instance->SelectionPatch(number, GetObject().XY(), gesture);
  // Cleared for a wrong patch as well, so one drag makes one attempt.
  active = false;
}

void ButtonOfPanel::OnDragEnd(Gesture&) {
  // Every button hears the end of any drag and becomes ready again, whichever one was dragged.
  active = true;
  OperatingRoomPlayground::Instance->CancelChoice();
}

void Tray::Describe(Fields<Tray>& fields) {
  fields.Required("patch", &Tray::patch);
  fields.Add("button_Back", &Tray::button_Back);
  fields.Add("positionInTray", &Tray::positionInTray);
}

// The z of positionInTray is dropped, and Patch::Init puts 0 in its place.
void Tray::Init(int numSkin) { patch->Init(numSkin, Vec2(positionInTray)); }

void Tray::Reset() {
  patch->GetObject().SetLocalPosition(positionInTray);
  tween::MoveXTo(this, kOutOfViewX, kTraySeconds);
}

}  // namespace Deepmora
