/*
 * Lays out a text in a box and draws it. Set runs the stages in order: ReadLetters turns
 * characters and tags into letters measured in ems, ShrinkToFit breaks them into lines at smaller
 * and smaller sizes, and PlaceLetters gives each letter its pen position. Because the measures are
 * in ems, a new size needs new line breaks but no new reading. Draw uses the finished positions,
 * and asks the font for glyphs at the first drawing after the letters were read.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <utility>
#include <vector>

#include "engine/core/text.h"
#include "engine/render/font.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = U'?';
/// How far, in ems, a bold letter's ink reaches beyond a plain one's.
constexpr float kBoldReach = 0.018f;
constexpr float kShrinkStep = 0.96f;

constexpr std::pair<std::string_view, Color> kNamedColors[] = {{"white", kWhite},
                                                               {"black", kBlack},
                                                               {"red", {1, 0, 0, 1}},
                                                               {"green", {0, 0.5f, 0, 1}},
                                                               {"lime", {0, 1, 0, 1}},
                                                               {"blue", {0, 0, 1, 1}},
                                                               {"yellow", {1, 1, 0, 1}},
                                                               {"cyan", {0, 1, 1, 1}},
                                                               {"magenta", {1, 0, 1, 1}},
                                                               {"orange", {1, 0.65f, 0, 1}},
                                                               {"grey", {0.5f, 0.5f, 0.5f, 1}},
                                                               {"gray", {0.5f, 0.5f, 0.5f, 1}}};

/// Takes one character off the front. A malformed one gives a question mark.
char32_t TakeCharacter(std::string_view& text) {
  // The text must not be empty. The count of leading one bits is the length of a UTF-8 sequence: 0
  // for ASCII, while 1 marks a stray continuation byte. For E2 82 AC the length is 3, the first
  // byte keeps its low four bits, 2, and the next two make it 0x82 and then 0x20AC, the euro sign.
  const auto first = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(first);
  if (length == 0) return first;
  if (length == 1 || length > 4) return kReplacement;
  char32_t code = first & 0x7F >> length;
  for (int i = 1; i < length; ++i) {
    // The byte that does not fit stays in the text and is read next, so a cut-off sequence before
    // an A gives a question mark and then the A.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return code;
}

std::optional<Color> ColorInTag(std::string_view value) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  for (const auto& [name, color] : kNamedColors) {
    if (EqualsIgnoringCase(name, value)) return color;
  }
  if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = value.data() + value.size();
  // Parsing stops at the first character that is no hex digit, so anything short of the end means
  // a bad value. Eight digits just fill the 32 bits.
  if (std::from_chars(value.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // Six digits have no alpha and get a full one: #FF8000 becomes FF8000FF.
  if (value.size() == 7) bits = bits << 8 | 0xFF;
  const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

/// The tags that are open at some point of a text.
struct Markup {
  /// Takes a tag off the front of `text`, if a known one stands there.
  bool TakeTag(std::string_view& text) {
    // Where this answers false the text is untouched, so an unknown tag, a lone "<" or a closing
    // tag with nothing open is shown as ordinary letters. Bold is a count and colours are a stack,
    // so nested tags close one level at a time.
    const auto close = text.starts_with('<') ? text.find('>') : text.npos;
    if (close == text.npos) return false;
    const std::string_view tag = text.substr(1, close - 1);
    if (tag == "b") {
      ++bold;
    } else if (tag == "/b" && bold > 0) {
      --bold;
    } else if (tag == "/color" && !colors.empty()) {
      colors.pop_back();
    } else if (const auto color = tag.starts_with("color=") ? ColorInTag(tag.substr(6)) : std::nullopt) {
      colors.push_back(*color);
    } else {
      return false;
    }
    text.remove_prefix(close + 1);
    return true;
  }

  int bold = 0;
  std::vector<Color> colors;
};

}  // namespace

void TextLayout::Set(std::string_view text, const TextStyle& style, const Box& box) {
  // Drawing the same text each frame costs just this comparison. laid_out_ is needed since the
  // first text may equal the members' initial values.
  if (laid_out_ && text == text_ && style == style_ && box == box_) return;
  laid_out_ = true;
  text_ = text;
  style_ = style;
  box_ = box;
  // Starts again from the wanted size, or an earlier text's shrinking would stay.
  size_ = style.size;
  ReadLetters();
  ShrinkToFit();
  PlaceLetters();
}

void TextLayout::ReadLetters() {
  letters_.clear();
  glyphs_made_ = false;
  Markup markup;
  for (std::string_view rest = text_; !rest.empty();) {
    if (style_.rich && markup.TakeTag(rest)) continue;
    Letter letter{.code = TakeCharacter(rest), .bold = style_.bold || markup.bold > 0};
    if (letter.code == U'\t') letter.code = U' ';
    // Drops the other control characters, among them the carriage return, so a Windows line end
    // makes one break.
    if (letter.code < U' ' && letter.code != U'\n') continue;
    if (!markup.colors.empty()) letter.color = markup.colors.back();
    if (letter.code != U'\n') {
      // A bold letter's ink grows on both sides, hence twice the reach; PlaceLetters moves the pen
      // by one of them.
      letter.advance = Font::Get().Advance(letter.code) + (letter.bold ? 2 * kBoldReach : 0);
      if (!letters_.empty()) letter.kerning = Font::Get().Kerning(letters_.back().code, letter.code);
    }
    letters_.push_back(letter);
  }
}

// Answers whether every word stayed whole, which ShrinkToFit takes as part of fitting. `begin` is
// the first letter of the line and `word` the first after the last space. With room for 5 and
// letters and spaces 1 wide, "abc defg" overflows at the e; the scan goes back to the d, ends the
// line there and measures the d again on the next.
bool TextLayout::BreakLines() {
  const bool wraps = style_.wrap && box_.Size().x > 0;
  // The box's width in ems, with a little slack so that rounding does not wrap a text that just
  // fits.
  const float room = box_.Size().x / size_ + 1e-4f;
  lines_.clear();
  bool words_are_whole = true;
  std::size_t begin = 0, word = 0;
  float width = 0;
  for (std::size_t i = 0; i < letters_.size();) {
    const Letter& letter = letters_[i];
    width += letter.advance + (i > begin ? letter.kerning : 0);
    if (letter.code == U'\n') {
      AddLine(begin, i);
      begin = word = ++i;
      width = 0;
    } else if (letter.code == U' ') {
      // A space never breaks the line, even past the edge; AddLine cuts it off if the line ends
      // there.
      word = ++i;
    } else if (wraps && width > room && i > begin) {
      // A word that began the line has nowhere to go, so it is split before this letter. Since i
      // is past begin, each line takes at least one letter and the loop gets on.
      words_are_whole &= word > begin;
      if (word > begin) i = word;
      AddLine(begin, i);
      begin = word = i;
      width = 0;
    } else {
      ++i;
    }
  }
  // A text that ends in a line break gets an empty last line here, which counts towards the
  // height.
  if (!letters_.empty()) AddLine(begin, letters_.size());
  return words_are_whole;
}

// Spaces at the end are left out, or they would push right-aligned and centred lines to the left.
// The first letter's kerning is left out as well, as it belongs to a pair that the break has
// parted.
void TextLayout::AddLine(std::size_t begin, std::size_t end) {
  while (end > begin && letters_[end - 1].code == U' ') --end;
  float width = 0;
  for (std::size_t i = begin; i < end; ++i) width += letters_[i].advance + (i > begin ? letters_[i].kerning : 0);
  lines_.push_back({begin, end, width});
}

Vec2 TextLayout::Extent() const {
  if (lines_.empty()) return {};
  const float width = std::ranges::max(lines_, {}, &Row::width).width;
  // Spacing applies from the second line on: three lines at a spacing of 1.5 are 1 + 2 * 1.5 = 4
  // line heights tall.
  return Vec2{width, Font::kLineHeight * (1 + static_cast<float>(lines_.size() - 1) * style_.line_spacing)} * size_;
}

void TextLayout::ShrinkToFit() {
  // BreakLines must come first, as Extent measures the lines it made. It runs at least once, and
  // again after each change of size, so the lines match the final size_. From 20 with a smallest
  // size of 19 the tries are 20, 19.2 and 19, and the last is kept whether it fits or not.
  const auto fits = [&] { return BreakLines() && glm::all(glm::lessThanEqual(Extent(), box_.Size() * 1.0001f)); };
  while (!fits() && style_.smallest_size > 0 && size_ > style_.smallest_size) {
    size_ = std::max(size_ * kShrinkStep, style_.smallest_size);
  }
}

void TextLayout::PlaceLetters() {
  const auto align = static_cast<int>(style_.align);
  // The alignment counts across three columns and then down three rows, while y points up. A value
  // of 5 gives (2, 1) / 2, so the right edge at middle height.
  const Vec2 share = Vec2(align % 3, 2 - align / 3) / 2.f;
  // A text larger than its box makes the spare room negative, so it spills over: a centred one on
  // both sides alike, a left-aligned one to the right.
  const Vec2 corner = box_.min + (box_.Size() - Extent()) * share;
  bounds_ = {corner, corner + Extent()};

  float baseline = bounds_.max.y - Font::kAscent * size_;
  for (const Row& line : lines_) {
    // Each line is aligned by its own width, not by that of the whole block.
    float x = box_.min.x + (box_.Size().x - line.width * size_) * share.x;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      Letter& letter = letters_[i];
      if (i > line.begin) x += letter.kerning * size_;
      letter.pen = {x + (letter.bold ? kBoldReach * size_ : 0), baseline};
      x += letter.advance * size_;
    }
    baseline -= Font::kLineHeight * style_.line_spacing * size_;
  }
}

void TextLayout::Draw(Painter& painter, Color color, Color outline, float outline_width) const {
  if (!std::exchange(glyphs_made_, true)) {
    std::vector<char32_t> codes;
    for (const Letter& letter : letters_) {
      if (letter.code > U' ') codes.push_back(letter.code);
    }
    // Asks for all the codes in one call, before GlyphOf is used below.
    Font::Get().Prepare(codes);
  }
  const auto draw_all = [&](float reach, auto color_of) {
    for (const Letter& letter : letters_) {
      if (letter.code <= U' ') continue;
      const Font::Glyph& glyph = Font::Get().GlyphOf(letter.code);
      if (!glyph.field) continue;
      // Bold and outline use the same glyph field and differ only in the edge passed along, so a
      // bold letter's outline reaches out by the sum of both.
      painter.DrawGlyph(glyph.field, {letter.pen + glyph.box.min * size_, letter.pen + glyph.box.max * size_},
                        color_of(letter), Font::FieldAt(reach + (letter.bold ? kBoldReach : 0)));
    }
  };
  const auto faded = [&](Color other) { return other.WithAlpha(other.a * color.a); };
  // The outlines of all the letters go first, so that none covers a neighbouring letter.
  if (outline_width > 0)
    draw_all(std::min(outline_width, kWidestOutline), [&](const Letter&) { return faded(outline); });
  // A colour from a tag replaces the text's colour but still fades with it: an alpha of 0.5 in
  // both gives 0.25.
  draw_all(0, [&](const Letter& letter) { return letter.color ? faded(*letter.color) : color; });
}

}  // namespace engine
