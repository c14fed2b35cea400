/*
 * Two flags drive the hose: `isDeActive` refuses touches and `dwn` means that the water runs. A
 * touch that OnTouchDown accepts takes the focus and calls ButtonDown; from then on OnFrame keeps
 * the nozzle at the finger, while Window reads IsActive and PointWater to learn whether it is
 * being hit. Init leaves the hose hidden, dry and refusing, so SlideIn has to follow before it can
 * be used.
 */
#include "game/firebrigade/fire/hose.h"

#include "engine/core/clock.h"
#include "engine/tween/placement.h"
#include "game/firebrigade/fire/fire_location.h"
#include "game/firebrigade/input_manager.h"
#include "services/audio/audio_controller.h"

using namespace engine;

namespace {

constexpr Vec3 kOffStage{12, -1, -5};

}  // namespace

void Hose::Describe(Fields<Hose>& fields) {
  fields.Required("hoseTransform", &Hose::hoseTransform);
  fields.Required("pointWater", &Hose::pointWater);
  fields.Required("waterFX", &Hose::waterFX);
  fields.Required("water", &Hose::water);
}

void Hose::OnEnable() {
  Listen(PauseModule::OnShow(), {this, &Hose::PauseShow});
  Listen(PauseModule::OnClose(), {this, &Hose::OnClose});
  Listen(gestures::OnTouchStart(), {this, &Hose::OnTouchStart});
}

void Hose::Init() {
  PutAway();
  StopWater();
}

void Hose::PutAway() {
  GetObject().SetPosition(kOffStage);
  GetObject().SetActive(false);
}

void Hose::SlideIn() {
  GetObject().SetActive(true);
  // The flag falls when the tween ends, so a touch during the slide from x 12 to 0 does nothing.
  tween::MoveXTo(this, 0, 1).OnComplete(this, [this] { isDeActive = false; });
}

void Hose::StopWater() {
  ButtonUp();
  isDeActive = true;
}

void Hose::ButtonDown() {
  // A second call while the water runs would start another sound and overwrite `waterClip`, the
  // handle that ButtonUp stops.
  if (dwn) return;
  dwn = true;
  waterClip = Qor::AudioController::PlaySound(water->GetClip(), Qor::StreamGroup::FX, 1, true);
  Emit(true);
}

void Hose::ButtonUp() {
  dwn = false;
  Emit(false);
  waterClip.Stop();
}

void Hose::Emit(bool on) {
  for (const Ref<Particles>& effect : waterFX) effect->emitting = on;
}

void Hose::OnFrame() {
  if (!dwn) return;
  hoseTransform->SetPosition({InputManager::Instance->GetTouchPosition(), 0});
  GetObject().SetZ(kOffStage.z);
}

/// A touch on the hose itself comes through the input manager.
void Hose::OnTouchStart(Gesture& gesture) {
  if (!gesture.over_ui && !gesture.Picked(GetObject())) OnTouchDown(Vec2(gesture.WorldPoint(GetObject().Position().z)));
}

bool Hose::OnTouchDown(Vec2) {
  // A refused touch takes no focus, so the moves and the release that follow it are ignored too.
  if (isDeActive || clock::Scale() <= 0) return true;
  TakeFocus();
  ButtonDown();
  return true;
}

bool Hose::OnTouchMove(Vec2 point) {
  // A window under the water shows the frame again later in the same frame.
  if (focus && IsOnCollider(point)) (*FireLocation::Instance)->Hide();
  return true;
}

bool Hose::OnTouchUp(Vec2 point) {
  if (!focus) return true;
  DropFocus();
  (*FireLocation::Instance)->Hide();
  if (IsOnCollider(point)) ButtonUp();
  return true;
}
