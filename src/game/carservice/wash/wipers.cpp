/*
 * Moves the two tools that are pushed along the car, and the mask that bounds its wet look. The
 * base class turns a held touch into motion to the right, shifts the mask with the tool and asks
 * `Wipe` whether the work is done. If so, it raises `OnWashingComplete`, to which it has
 * subscribed its own virtual `FinishWashing`. That ends the dragging, so `StartWashing` must run
 * before each new pass.
 */
#include "game/carservice/wash/wipers.h"

#include "engine/core/log.h"
#include "engine/tween/placement.h"
#include "game/carservice/wash/foam.h"
#include "services/audio/audio_controller.h"

namespace CarWashScene {
namespace {

constexpr std::string_view kSound = "carWash_2_loop";
constexpr float kSlideSeconds = 0.5f;
constexpr float kHalfMask = 6;

constexpr float kClothEndX = 6.5f;
// Centred here, the mask covers x from -6 to 6.
constexpr float kAllWetMaskX = 0;
constexpr float kClothReach = 0.5f;
constexpr float kFoamFadeSeconds = 1;
constexpr float kFlipSeconds = 0.05f;

constexpr float kCleanerEndX = 6;
// The mask then begins at 12.5 - 6 = 6.5, just past the squeegee's last place at 6.
constexpr float kAllDryMaskX = 12.5f;

}  // namespace

void Wiper::Describe(engine::Fields<Wiper>& fields) {
  fields.Required("waterSpriteMask", &Wiper::waterSpriteMask);
  fields.Add("onFinished", &Wiper::onFinished);
}

void Wiper::OnEnable() { Listen(engine::gestures::OnTouchHeld(), {this, &Wiper::OnTouchHeld}); }

void Wiper::StartWashing() {
  canDrag = true;
  Qor::AudioController::PlaySound(kSound, Qor::StreamGroup::FX, 1, /*loop=*/true);
  engine::tween::MoveXTo(this, kStartX, kSlideSeconds);
}

void Wiper::FinishWashing() {
  canDrag = false;
  Qor::AudioController::StopSound(kSound);
}

void Wiper::OnTouchHeld(engine::Gesture& gesture) {
  if (!gesture.Picked(GetObject())) return;
  if (!canDrag) {
    gesture.picked = nullptr;
    return;
  }
  if (const float x = gesture.WorldPoint().x; x > GetObject().Position().x) {
    GetObject().SetX(x);
    PlaceMask();
  }
  // Asked even when the tool has not moved, so a cloth with no foam left to wipe finishes at the
  // first held touch.
  if (!Wipe()) return;
  OnWashingComplete();
  onFinished();
}

void Wiper::PlaceMask() const { waterSpriteMask->SetPosition({GetObject().Position().x + mask_lead_, 0, 0}); }

void Wiper::SlideTo(float x, float mask_x) {
  engine::tween::MoveXTo(waterSpriteMask, mask_x, kSlideSeconds);
  engine::tween::MoveXTo(this, x, kSlideSeconds);
}

// The mask trails the cloth: with the cloth at -4 its middle is at -10, and it ends exactly at the
// cloth.
WashCloth::WashCloth() : Wiper(-kHalfMask) {}

void WashCloth::Describe(engine::Fields<WashCloth>& fields) {
  fields.Inherit<Wiper>();
  fields.Required("car", &WashCloth::car);
}

void WashCloth::OnWake() {
  sprite = Get<engine::Sprite>();
  Wiper::OnWake();
}

void WashCloth::OnEnable() {
  Wiper::OnEnable();
  GetObject().SetLocalX(kWaitingX);
}

void WashCloth::SetActive(bool active) {
  GetObject().SetActive(active);
  if (!active) FinishWashing();
}

void WashCloth::StartWashing() {
  Wiper::StartWashing();
  car->waterSpriteParent->SetActive(true);
  PlaceMask();
  waterSpriteMask->SetActive(true);
  rotationAnimation = Start(Whirl());
}

void WashCloth::FinishWashing() {
  engine::log::Info("FinishWashing");
  Wiper::FinishWashing();
  car->waterDrops->Play();
  rotationAnimation.Stop();
  SlideTo(kClothEndX, kAllWetMaskX);
}

bool WashCloth::Wipe() {
  const float reach = GetObject().Position().x + kClothReach;
  std::erase_if(car->foamBubbles, [reach](const engine::Ref<Foam>& bubble) {
    const bool wiped = bubble->GetObject().Position().x <= reach;
    // The bubble leaves the list at once and fades on its own, so completion does not wait for the
    // fade.
    if (wiped) bubble->FadeAndDestroy(kFoamFadeSeconds);
    return wiped;
  });
  return car->foamBubbles.empty();
}

engine::Routine WashCloth::Whirl() {
  while (true) {
    sprite->flip_x = !sprite->flip_x;
    co_await engine::Seconds{kFlipSeconds};
  }
}

// Here the mask lies ahead: with the squeegee at -4 it covers -4 to 8, and what is behind the tool
// looks dry.
Cleaner::Cleaner() : Wiper(kHalfMask) {}

void Cleaner::Describe(engine::Fields<Cleaner>& fields) {
  fields.Inherit<Wiper>();
  fields.Add("targetXPosition", &Cleaner::targetXPosition);
}

void Cleaner::OnWake() {
  Wiper::OnWake();
  SetActive(false);
}

void Cleaner::FinishWashing() {
  Wiper::FinishWashing();
  SlideTo(kCleanerEndX, kAllDryMaskX);
}

}  // namespace CarWashScene
