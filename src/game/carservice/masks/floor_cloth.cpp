/*
 * Moves a sponge with the finger and lets the current mask be rubbed while it is held. Masks
 * announce themselves through MaskCarWash::OnMaskStart, and the latest one is switched on by
 * TouchStart and off by TouchUp. OnFrame and PlaySpongeSound take turns: one plays the rubbing
 * sound after a long enough stroke, the other arms it again.
 */
#include "game/carservice/masks/floor_cloth.h"

#include "engine/core/log.h"
#include "engine/tween/placement.h"
#include "game/carservice/masks/rubbed_masks.h"
#include "services/audio/audio_controller.h"

namespace {

constexpr float kStrokeLength = 2;
constexpr float kPopSeconds = 0.5f;
constexpr float kHiddenScale = 0.01f;

}  // namespace

void FloorCloth::Describe(engine::Fields<FloorCloth>& fields) {
  fields.Inherit<SpriteTouchHandler>();
  fields.Add("workPosition", &FloorCloth::workPosition);
  fields.Add("waitPosition", &FloorCloth::waitPosition);
  fields.Add("floorclothEnabled", &FloorCloth::floorclothEnabled);
  fields.Operation("ShowSponge", &FloorCloth::ShowSponge);
  fields.Operation("HideSponge", &FloorCloth::HideSponge);
}

void FloorCloth::OnFirstFrame() {
  startPosition = GetObject().Position();
  GetObject().SetLocalScale(1.f);
  MaskCarWash::OnMaskStart() += {this, &FloorCloth::SetCurMask};
}

void FloorCloth::SetCurMask(MaskCarWash& mask) { curMask = &mask; }

void FloorCloth::TouchStart(engine::Gesture& gesture) {
  if (!floorclothEnabled || !gesture.Picked(GetObject())) return;
  cleaning = true;
  PlaySpongeSound();
  StartFollowFinger();
  // Until a mask has been started there is none to switch, and the sponge just follows the finger.
  if (curMask) curMask->Switch(true);
  engine::log::Info("TurnOff Tutorial");
}

void FloorCloth::TouchUp(engine::Gesture& gesture) {
  if (!floorclothEnabled || !gesture.Picked(GetObject())) return;
  cleaning = false;
  StopFollowFinger();
  if (curMask) curMask->Switch(false);
  engine::log::Info("SetState Tutorial");
}

void FloorCloth::OnFrame() {
  if (!cleaning || !playSound) return;
  if (glm::distance(GetObject().XY(), engine::Vec2(currentPosition)) <= kStrokeLength) return;
  playSound = false;
  // The sound stays disarmed for the time that PlaySound returns. PlaySpongeSound then measures
  // the next stroke from wherever the sponge is by that time.
  engine::tween::AfterRealTime(Qor::AudioController::PlaySound("graz"), {this, &FloorCloth::PlaySpongeSound});
}

void FloorCloth::PlaySpongeSound() {
  // The delayed call may arrive after the sponge was let go or hidden, and must not arm the sound
  // then.
  if (!cleaning) return;
  playSound = true;
  currentPosition = GetObject().Position();
}

void FloorCloth::ShowSponge() {
  GetObject().SetActive(true);
  GetObject().SetPosition(startPosition);
  floorclothEnabled = true;
  engine::tween::ScaleTo(this, 1, kPopSeconds).Ease(engine::Ease::OutBack);
}

void FloorCloth::HideSponge() {
  cleaning = floorclothEnabled = false;
  StopFollowFinger();
  // The object is switched off only when the shrinking has ended, so that the shrinking can be
  // seen.
  engine::tween::ScaleTo(this, kHiddenScale, kPopSeconds).OnComplete(this, [this] { GetObject().SetActive(false); });
}
