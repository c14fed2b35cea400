/*
 * Stretches a dust layer over the screen and runs the small level around it. Cleaning drives
 * MaskCamera through its static Instance: it calls Init on its first frame, then polls
 * IsImageShown.
 */
#include "game/carservice/masks/mask_camera.h"

#include "engine/core/chance.h"
#include "game/kit/get_screen.h"

namespace {

constexpr float kShare = 0.9f;
constexpr engine::Pixels kMaskSize{100, 75};
constexpr int kLevels = 20;
constexpr float kPartySeconds = 4;

}  // namespace

MaskCamera::MaskCamera() : DustMask(kShare, kMaskSize) {}

void MaskCamera::OnWake() {
  Instance.Claim(this);
  Attach(*this);
}

void MaskCamera::Init() {
  // Has to exist before Restart, which copies the camera's target into `render_texture`. A second
  // Init keeps the first target.
  if (!render_texture) mask_camera->target = std::make_shared<engine::WritableTexture>(engine::Bitmap({width, height}));
  // Back to scale 1 before measuring, or a repeated Init would measure dust that is already
  // stretched. Dust 4 units wide on a screen of 8 then gets a scale of 2.
  dust->SetLocalScale(1.f);
  const engine::Vec2 screen{GetScreen::width(), GetScreen::height()};
  dust->SetLocalScale({screen / dustRenderer->Bounds().Size(), 1});
  Restart();
}

void Cleaning::OnWake() {
  Instance.Claim(this);
  level = engine::chance::Range(0, kLevels);
}

void Cleaning::OnFirstFrame() {
  MaskCamera::Instance->Init();
  MaskCamera::Instance->SetPercentToShow(kShare);
  finish = animating = false;
}

void Cleaning::OnFrame() {
  MaskCamera::Instance->Process();
  if (MaskCamera::Instance->IsImageShown() && !animating) Animating();
}

void Cleaning::Animating() {
  animating = true;
  CallLater({this, [this] { finish = true; }}, kPartySeconds);
}
