#pragma once

#include <string>

#include "engine/render/text_layout.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

/// UTF-8 text in the rectangle.
class Text final : public Graphic {
 public:
  static void Describe(Fields<Text>& fields);

  void SetText(std::string new_text) { text = std::move(new_text); }

  /// As it would be drawn now.
  const TextLayout& Layout() const;

  std::string text;
  /// The font's em; with `best_fit`, the largest.
  float size = 32;
  /// Shrinks as far as `smallest_size` to stay within the rectangle.
  bool best_fit = false;
  float smallest_size = 10;
  TextAlign align = TextAlign::Center;
  bool wrap = true;
  bool bold = false;
  /// Honours `<b>` and `<color=…>`.
  bool rich = true;
  float line_spacing = 1;
  Color outline = kClear;
  /// A share of the size.
  float outline_width = 0.08f;

 private:
  void Draw(Painter& painter, Color tint) const override;

  mutable TextLayout layout_;
};

}  // namespace engine::ui
