#pragma once

#include <memory>
#include <span>
#include <unordered_map>

#include "engine/render/picture.h"

namespace engine {

/// The game's one typeface. Each glyph is kept once, as a distance field that serves every size, weight and outline.
/// Lengths are in ems.
class Font {
 public:
  /// Chosen so that capitals stand in the middle of their line.
  static constexpr float kLineHeight = 1.25f, kAscent = 1;

  struct Glyph {
    Picture field;  ///< empty when it has no ink
    Box box;        ///< from the pen on the baseline
  };

  Font();
  ~Font();
  static Font& Get();

  /// The value that a field has `distance` outside the ink.
  static float FieldAt(float distance);

  float Advance(char32_t code) const;
  float Kerning(char32_t before, char32_t code) const;
  const Glyph& GlyphOf(char32_t code);
  bool IsMade(char32_t code) const { return glyphs_.contains(code); }
  /// Makes the glyphs of these letters that are not made yet, measuring their fields side by side, each on a thread of
  /// its own, so that a text with many new letters costs its frame little more than one letter would.
  void Prepare(std::span<const char32_t> codes);

 private:
  struct Face;
  class Page;

  struct Field;
  Glyph Place(char32_t code, const Field& field);

  std::unique_ptr<Face> face_;
  std::shared_ptr<Page> page_;
  std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace engine
