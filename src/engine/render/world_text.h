#pragma once

#include <string>

#include "engine/render/renderer.h"
#include "engine/render/text_layout.h"

namespace engine {

/// Text among the sprites. Lengths are in the object's own units.
class WorldText final : public Renderer {
 public:
  static void Describe(Fields<WorldText>& fields);

  void Draw(Painter& painter) const override { Layout().Draw(painter, color, outline_color, outline); }
  Box Bounds() const override { return ToWorld(Layout().Bounds()); }

  std::string text;
  float size = 0.5f;
  /// Above 0, it shrinks as far as this to fit `box`.
  float smallest_size = 0;
  TextAlign align = TextAlign::Center;
  /// The size of a rectangle round the object in which it wraps. Without one it is aligned to the object itself.
  Vec2 box;
  bool bold = false;
  Color color;
  /// A share of the size.
  float outline = 0;
  Color outline_color = kBlack;

 private:
  const TextLayout& Layout() const;

  mutable TextLayout layout_;
};

}  // namespace engine
