/*
 * Paints into a writable copy of a sprite's picture and raises an event once enough of it is
 * covered. CreateNewTexture makes the copy and counts the paintable pixels, and StartPainting
 * records where the sprite lies in the world. Each press is then turned from a screen position
 * into a texel by PaintUnderPointer, and PaintAround colours a disc there. When IsCovered holds,
 * the listeners are told, the sprite fades and painting stops.
 */
#include "game/carservice/masks/painting_texture.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/tween/looks.h"

using engine::Pixels;
using engine::Vec2;

namespace {

constexpr float kDefaultFadeSeconds = 0.5f;

}  // namespace

void PaintingTexture::Describe(engine::Fields<PaintingTexture>& fields) {
  fields.Add("radius", &PaintingTexture::radius);
  fields.Add("paintColor", &PaintingTexture::paintColor);
  fields.Add("percent", &PaintingTexture::percent);
  fields.Add("offset", &PaintingTexture::offset);
  fields.Add("timeFade", &PaintingTexture::timeFade);
  fields.Add("externalManagement", &PaintingTexture::externalManagement);
  fields.Operation("CreateNewTexture", &PaintingTexture::CreateNewTexture);
  fields.Operation("StartPainting", &PaintingTexture::StartPainting);
  fields.Operation("MouseDragExtarnal", &PaintingTexture::MouseDragExtarnal);
  fields.Operation("PausePainting", &PaintingTexture::PausePainting);
  fields.Operation("Resume", &PaintingTexture::Resume);
  fields.Operation("HideTexture", &PaintingTexture::HideTexture);
  fields.Operation("Test", &PaintingTexture::Test);
}

void PaintingTexture::CreateNewTexture() {
  texture = std::make_shared<engine::WritableTexture>(m_SpriteRenderer->picture.ReadPixels());
  m_SpriteRenderer->picture = engine::Picture(texture);
  const engine::Bitmap& pixels = texture->Read();
  countResultPixels = 0;
  for (int y = 0; y < pixels.Size().y; ++y) {
    for (int x = 0; x < pixels.Size().x; ++x) {
      const engine::Color pixel = pixels.Get({x, y});
      // Clear pixels and those that already have the paint's colour are left out, since they need
      // no painting for the sprite to count as covered.
      countResultPixels += pixel.a > 0 && !IsPainted(pixel);
    }
  }
}

void PaintingTexture::StartPainting() {
  painting = true;
  const engine::Ref<engine::Object> parent = GetObject().Parent();
  const Vec2 scale = Vec2(GetObject().LocalScale()) * (parent ? Vec2(parent->LocalScale()) : Vec2(1));
  // With the pivot in the middle, the lower corner lies half a size away, so -2 times it is the
  // full size: a corner at -1.5 and a scale of 2 give 6. Only the scales of the object and its
  // direct parent enter, and moving the sprite later calls for another StartPainting.
  edges_ = engine::Box::Around(GetObject().XY(), -2.f * m_SpriteRenderer->picture.Bounds().min * scale);
}

void PaintingTexture::OnPressHeld() {
  if (!externalManagement) PaintUnderPointer();
}

void PaintingTexture::MouseDragExtarnal() {
  if (externalManagement) PaintUnderPointer();
}

void PaintingTexture::PaintUnderPointer() {
  if (!painting || pause || !texture) return;
  const Pixels size = texture->Size();
  const Vec2 point(engine::Camera::Main()->ScreenToWorld(engine::input::PointerPosition()));
  // Texels per world unit times the distance from the lower corner. For 100 texels over 5 units, a
  // point 2 units in gives 40, less 1 is 39. The fraction of `offset` is dropped.
  const Vec2 hit = glm::roundEven(Vec2(size) / edges_.Size() * (point - edges_.min)) - 1.f + glm::trunc(offset);
  if (engine::Box{{0, 0}, Vec2(size - 1)}.Contains(hit)) PaintAround(Pixels(hit));
}

void PaintingTexture::PaintAround(Pixels hit) {
  const Pixels size = texture->Size();
  const auto end = [this](int middle, int length) { return length < middle + radius ? length - 1 : middle + radius; };
  for (int x = std::max(hit.x - radius, 0); x < end(hit.x, size.x); ++x) {
    for (int y = std::max(hit.y - radius, 0); y < end(hit.y, size.y); ++y) {
      const Pixels gap = Pixels{x, y} - hit;
      // Keeps to a disc: with a radius of 20, a gap of 12 and 16 gives 400 and is painted, while
      // 15 and 15 gives 450 and is not. Pixels that take no paint are skipped, so going over a
      // place twice does not count it twice.
      if (gap.x * gap.x + gap.y * gap.y > radius * radius || !TakesPaint(texture->Read().Get({x, y}))) continue;
      texture->Edit().Set({x, y}, paintColor);
      ++currentResultPixels;
      // Tested after each painted pixel, so painting ends in the middle of a disc as soon as the
      // share is reached.
      if (!IsCovered()) continue;
      PaintingOverEvent(*this);
      HideTexture();
      painting = false;
      return;
    }
  }
}

/// Compared as they are stored, or a paint between two of a channel's steps would be counted again at every touch.
bool PaintingTexture::IsPainted(engine::Color pixel) const {
  return engine::PackColor(pixel) == engine::PackColor(paintColor);
}

bool PaintingTexture::IsCovered() const {
  const auto paintable = static_cast<float>(countResultPixels);
  // With 1000 paintable pixels and a `percent` of 0.25, 750 painted ones are enough.
  return paintable - percent * paintable <= static_cast<float>(currentResultPixels);
}

void PaintingTexture::HideTexture() {
  // A fade time of zero or less is replaced for good, not just for this fade.
  if (timeFade <= 0) timeFade = kDefaultFadeSeconds;
  engine::tween::FadeTo(m_SpriteRenderer, 0, timeFade);
}

void PaintingTexture::Test() {
  const Pixels size = texture ? texture->Size() : Pixels{0, 0};
  engine::log::Info("{} pixels, {} painted, {} paintable", size.x * size.y, currentResultPixels, countResultPixels);
}
