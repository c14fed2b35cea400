/*
 * Stamps holes into a small mask after its camera has drawn, and measures how much has been
 * rubbed. Attach hooks AfterDrawing to the camera and has to come before Restart, which takes over
 * the camera's target. From then on a position left in `newHolePosition` is stamped after each
 * drawing, until the share is reached and ShowImage sets the fade going.
 */
#include "game/carservice/masks/dust_mask.h"

#include <utility>

void DustMask::Attach(engine::Component& component) {
  mask_camera = component.Get<engine::Camera>();
  dustRenderer = dust->Get<engine::Sprite>();
  brush_ = eraser_material.picture.ReadPixels();
  mask_camera->on_drawn += {&component, [this, &component] {
                              if (component.IsRunning()) AfterDrawing();
                            }};
}

void DustMask::Restart() {
  mask_camera->SetEnabled(true);
  render_texture = mask_camera->target;
  screen_rect = dustRenderer->Bounds();
  dustRenderer->material.SetFloat("_Alpha", 1);
  image_shown = image_showing = false;
  newHolePosition.reset();
  // The mask itself is wiped by the next AfterDrawing, before any new stamp.
  clear_gl = true;
}

void DustMask::Release() {
  mask_camera->SetEnabled(false);
  image_shown = image_showing = false;
}

void DustMask::ShowImage() {
  image_shown = false;
  image_showing = true;
  cur_time = 0;
}

void DustMask::AfterDrawing() {
  if (!render_texture || IsFadingOrGone()) return;
  if (std::exchange(clear_gl, false)) render_texture->Edit().Fill(engine::kClear);
  if (!newHolePosition) return;
  if (CleaningPercent(CutHole(width, height, newHolePosition->x, newHolePosition->y)) >= percent_to_show) ShowImage();
}

engine::Bitmap DustMask::CutHole(int w, int h, float x, float y) {
  engine::Bitmap& mask = render_texture->Edit();
  mask.Stamp(brush_, {x, y});
  engine::Bitmap copy({w, h});
  for (int row = 0; row < h; ++row) {
    for (int column = 0; column < w; ++column) copy.Set({column, row}, mask.Get({column, row}));
  }
  return copy;
}

float DustMask::CleaningPercent(const engine::Bitmap& texture) const {
  int erased = 0;
  for (int y = 0; y < height; ++y) {
    // Any alpha above zero counts as a whole pixel, so the soft rim of a brush counts in full.
    for (int x = 0; x < width; ++x) erased += texture.Get({x, y}).a != 0;
  }
  // A mask without pixels has nothing erased either, so this also avoids dividing by zero.
  return erased == 0 ? 0 : static_cast<float>(erased) / static_cast<float>(width * height);
}
