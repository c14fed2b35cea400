#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// One picture, with its pivot on the object.
class Sprite final : public Renderer {
 public:
  /// How the picture fills `size`. `Plain` is a rectangle of the colour, and needs no picture.
  ENGINE_MEMBER_ENUM(Fill, int, Stretched, Sliced, Tiled, Plain);

  static void Describe(Fields<Sprite>& fields);

  void Draw(Painter& painter) const override;
  Box Bounds() const override { return ToWorld(LocalBounds()); }
  /// In the object's own space.
  Box LocalBounds() const;

  Picture picture;
  Color color;
  /// About the object. Children and colliders are not mirrored.
  bool flip_x = false, flip_y = false;
  /// The picture's own unless given.
  std::optional<Vec2> size;
  Fill fill = Fill::Stretched;
  /// Puts the origin of the picture's drawing on the object, so that the pictures of one drawing assemble themselves.
  bool in_place = false;

 private:
  /// With crossed corners where it is flipped.
  Box Rectangle() const;
};

/// An unseen shape, in or outside which the renderers show that are `masked`.
class SpriteMask final : public Component {
 public:
  SpriteMask();
  static void Describe(Fields<SpriteMask>& fields);
  /// Running or not. Valid until the next is made.
  static const std::vector<Ref<SpriteMask>>& All();

  /// In the object's own space.
  Box LocalBounds() const;

  /// Without one the shape is a rectangle.
  Picture picture;
  /// The picture's own unless given.
  std::optional<Vec2> size;
};

}  // namespace engine
