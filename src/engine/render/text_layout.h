#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"

namespace engine {

class Painter;

ENGINE_ENUM(TextAlign, int, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

struct TextStyle {
  /// The font's em, in the units of the box.
  float size = 32;
  /// Above 0, the text shrinks as far as this to fit its box without a broken word.
  float smallest_size = 0;
  TextAlign align = TextAlign::Center;
  bool wrap = true;
  bool bold = false;
  /// Honours `<b>` and `<color=#RRGGBB>`, `<color=#RRGGBBAA>` or `<color=red>`, and their closing tags.
  bool rich = true;
  float line_spacing = 1;

  bool operator==(const TextStyle&) const = default;
};

/// UTF-8 text, broken into lines and placed in a box. Laying out needs no graphics device.
class TextLayout {
 public:
  /// The widest outline, as a share of the text's size.
  static constexpr float kWidestOutline = 0.12f;

  /// Cheap when nothing has changed. Text that does not fit runs over; a box without width never wraps.
  void Set(std::string_view text, const TextStyle& style, const Box& box);

  /// What the lines take up.
  const Box& Bounds() const { return bounds_; }
  /// After fitting.
  float FontSize() const { return size_; }
  int LineCount() const { return static_cast<int>(lines_.size()); }

  /// Letters inside a colour tag take only the alpha of `color`, as does the outline.
  /// `outline_width` is a share of the text's size.
  void Draw(Painter& painter, Color color, Color outline = kClear, float outline_width = 0) const;

 private:
  struct Letter {
    char32_t code;
    bool bold;
    std::optional<Color> color;
    float kerning = 0, advance = 0;  ///< in ems
    Vec2 pen;
  };
  struct Row {
    std::size_t begin, end;
    float width;  ///< in ems
  };

  void ReadLetters();
  /// False when a word had to be broken.
  bool BreakLines();
  void AddLine(std::size_t begin, std::size_t end);
  Vec2 Extent() const;
  void ShrinkToFit();
  void PlaceLetters();

  std::string text_;
  TextStyle style_;
  Box box_;
  bool laid_out_ = false;
  float size_ = 0;
  Box bounds_;
  std::vector<Letter> letters_;
  mutable bool glyphs_made_ = false;  // by the font, for these letters
  std::vector<Row> lines_;
};

}  // namespace engine
