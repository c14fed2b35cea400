/*
 * Turns touches into positions on the mask and plays the fade once enough has been rubbed. Rub
 * only leaves a position behind; the stamping happens in DustMask::AfterDrawing, which also starts
 * the fade that OnFrame carries out. StartMask gets both kinds of mask ready.
 */
#include "game/carservice/masks/rubbed_masks.h"

#include "engine/core/clock.h"
#include "engine/core/run.h"

using engine::Vec2;

namespace {

constexpr int kMaskPixels = 110;
constexpr float kDefaultToolShare = 0.5f;
constexpr float kToolShare = 0.36f;
constexpr float kFingerShare = 0.7f;

engine::PerRun<MaskCarWash::StartMaskAction> on_mask_start;

}  // namespace

void RubbedMask::Init() {
  // Restart comes first because it sets `render_texture`, which the material is given next.
  Restart();
  dustRenderer->material.SetPicture("_MaskTex", engine::Picture(render_texture));
}

void RubbedMask::StartWithShare(float share) {
  Init();
  // The share and size set on the component are overridden at each start.
  percent_to_show = share;
  width = height = kMaskPixels;
}

void RubbedMask::Rub(engine::Gesture& gesture) {
  // Forgotten first, so that a touch beside the dust leaves nothing to stamp.
  newHolePosition.reset();
  const engine::Ref<engine::Camera> camera = RubbingCamera();
  if (!camera || !render_texture || IsFadingOrGone()) return;
  const Vec2 point(camera->ScreenToWorld(gesture.position));
  // World units become mask pixels: 2 units into dust 5.5 wide, on a mask of 110, is pixel 40.
  if (screen_rect.Contains(point))
    newHolePosition = (point - screen_rect.min) * Vec2(width, height) / screen_rect.Size();
}

void RubbedMask::OnFrame() {
  if (!image_showing) return;
  cur_time += engine::clock::Delta();
  const bool over = cur_time >= showing_time;
  // A quarter of the way through, alpha is 0.75. A fade time of 0 is over at once, so it never
  // divides.
  dustRenderer->material.SetFloat("_Alpha", over ? 0 : 1 - cur_time / showing_time);
  if (!over) return;
  // Both flags are settled before OnFadedOut, which can therefore rely on IsImageShown.
  image_shown = true;
  image_showing = false;
  OnFadedOut();
}

MaskCarWash::MaskCarWash() : RubbedMask(kDefaultToolShare) {}

void MaskCarWash::Describe(engine::Fields<MaskCarWash>& fields) {
  fields.Inherit<RubbedMask>();
  fields.Add("cameraMask", &MaskCarWash::cameraMask);
  fields.Add("pointToPaint", &MaskCarWash::pointToPaint);
  fields.Add("type", &MaskCarWash::type);
  fields.Operation("StartMask", &MaskCarWash::StartMask);
  fields.Operation("Switch", &MaskCarWash::Switch);
  fields.Operation("Testing", &MaskCarWash::Testing);
}

MaskCarWash::StartMaskAction& MaskCarWash::OnMaskStart() { return *on_mask_start; }

void MaskCarWash::StartMask() {
  StartWithShare(kToolShare);
  // Announced after the setup, so listeners such as FloorCloth::SetCurMask receive a mask that is
  // ready.
  OnMaskStart()(*this);
}

void MaskAlpha::Describe(engine::Fields<MaskAlpha>& fields) {
  fields.Inherit<RubbedMask>();
  fields.Add("currentCamera", &MaskAlpha::currentCamera);
  fields.Operation("StartMask", &MaskAlpha::StartMask);
}

void MaskAlpha::StartMask() { StartWithShare(kFingerShare); }
