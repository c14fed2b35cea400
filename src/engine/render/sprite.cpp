/*
 * Draws a picture or plain rectangle in the object's own space, and keeps the run's list of masks.
 * Rectangle works out size, place and flip in one spot, and both Draw and LocalBounds start from
 * it, so what is drawn and what the bounds say stay in step.
 */
#include "engine/render/sprite.h"

#include "engine/core/run.h"
#include "engine/render/roster.h"

namespace engine {
namespace {

PerRun<Roster<SpriteMask>> masks;

/// Keeps the pivot where it is in proportion.
Box Resized(const Picture& picture, std::optional<Vec2> size) {
  // A size of 4 by 2 with the pivot at (0.25, 0.5) reaches from (-1, -1) to (3, 1). Without a
  // picture the pivot is the middle.
  if (!size) return picture.Bounds();
  const Vec2 corner = -*size * (picture ? picture.Pivot() : Vec2(0.5f));
  return {corner, corner + *size};
}

}  // namespace

void Sprite::Describe(Fields<Sprite>& fields) {
  fields.Inherit<Renderer>();
  fields.Add("picture", &Sprite::picture);
  fields.Add("color", &Sprite::color);
  fields.Add("flip_x", &Sprite::flip_x);
  fields.Add("flip_y", &Sprite::flip_y);
  fields.Add("size", &Sprite::size);
  fields.Add("fill", &Sprite::fill);
  fields.Add("in_place", &Sprite::in_place);
}

void Sprite::Draw(Painter& painter) const {
  if (!picture && fill != Fill::Plain) return;
  const Box box = Rectangle();
  // Takes LocalBounds and not `box`, whose corners are crossed when the sprite is flipped.
  if (material.erased) painter.PushMask(material.erased, LocalBounds(), MaskSide::Outside);
  switch (fill) {
    case Fill::Sliced:
      return painter.DrawSliced(picture, box, color);
    case Fill::Tiled:
      return painter.DrawTiled(picture, box, picture.Size(), color);
    case Fill::Plain:
      return painter.DrawPicture({}, box, color);
    case Fill::Stretched:
      // An outline needs both the shader and its switch, and only a stretched picture gets one;
      // the other fills ignore it.
      if (material.shader != Shader::Outline || !material.outline_on) return painter.DrawPicture(picture, box, color);
      return painter.DrawOutlined(picture, box, color, material.color,
                                  material.outline_spread * Material::kSpreadPixels);
  }
}

Box Sprite::LocalBounds() const {
  const Box box = Rectangle();
  return {glm::min(box.min, box.max), glm::max(box.min, box.max)};
}

Box Sprite::Rectangle() const {
  const Box box = Resized(picture, size);
  const Vec2 place = in_place ? picture.Place() : Vec2{};
  const Vec2 flip{flip_x ? -1 : 1, flip_y ? -1 : 1};
  // The place is added before the flip, so the sprite is mirrored about the object and not about
  // its own middle. A box from -1 to 3 becomes one from 1 to -3, and those crossed corners are
  // what carry the flip to the painter.
  return {(box.min + place) * flip, (box.max + place) * flip};
}

SpriteMask::SpriteMask() { masks->Add(this); }

void SpriteMask::Describe(Fields<SpriteMask>& fields) {
  fields.Add("picture", &SpriteMask::picture);
  fields.Add("size", &SpriteMask::size);
}

const std::vector<Ref<SpriteMask>>& SpriteMask::All() { return masks->Living(); }

Box SpriteMask::LocalBounds() const { return Resized(picture, size); }

}  // namespace engine
