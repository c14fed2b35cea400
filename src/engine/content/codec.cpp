/*
 * Reads content nodes into flags, enums, vectors, colours and boxes, and gathers the assets that a
 * read needs. Bad input goes to the node's Fail, and the code after such a call relies on its not
 * returning. The vector, colour list and box forms share ReadNumbers, which writes straight into
 * the components.
 */
#include "engine/content/codec.h"

#include <fmt/ranges.h>

namespace engine {
namespace {

/// One number stands for the first `least` of them.
void ReadNumbers(const Node& node, float* numbers, std::size_t least, std::size_t most, Reader& reader) {
  if (node.IsText()) {
    // For a Vec3 `least` is 2, so a lone 5 sets x and y to 5 and leaves z as it was.
    std::fill_n(numbers, least, reader.Read<float>(node));
    return;
  }
  const auto items = node.Items();
  // Checked before anything is written, as `numbers` has room for only `most` values.
  if (items.size() < least || items.size() > most) {
    node.Fail("expected {} numbers", least == most ? std::to_string(least) : fmt::format("{} or {}", least, most));
  }
  for (const Node& item : items) reader.Read(item, *numbers++);
}

Color ReadHexColor(const Node& node) {
  const std::string& text = node.Text();
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // The parse must reach the end of the text: "#12345G" has the right size but stops at the G.
  const bool well_formed = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                           std::from_chars(text.data() + 1, end, bits, 16).ptr == end;
  if (!well_formed) node.Fail("\"{}\" is not a colour like \"#FFC933\"", text);
  // Without alpha the colour is opaque: "#FFC933" becomes FFC933FF, in which red is the top byte.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
  return {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

void Reader::Needs(const Ref<Asset>& asset) {
  // An asset used many times is listed once, in the order of first use.
  if (std::find(needed_.begin(), needed_.end(), asset) == needed_.end()) needed_.push_back(asset);
}

// Fails by way of Holder, unless a derived reader overrides either of them.
Object& Reader::FindObject(const Node& path) { return Holder(path); }

Object& Reader::Holder(const Node& at) { at.Fail("only scenes and templates can refer to objects"); }

void Codec<bool>::Read(const Node& node, bool& value, Reader&) {
  if (node.Text() != "true" && node.Text() != "false") node.Fail("\"{}\" is neither true nor false", node.Text());
  value = node.Text() == "true";
}

long long ReadEnum(const Node& node, const EnumTable& table) {
  if (const auto value = table.Parse(node.Text())) return *value;
  // The names are gathered only for the message, so that an author sees what is allowed.
  std::vector<std::string_view> names;
  for (const auto& entry : table.Entries()) names.push_back(entry.name);
  node.Fail("\"{}\" is none of: {}", node.Text(), fmt::join(names, ", "));
}

void Codec<Vec2>::Read(const Node& node, Vec2& value, Reader& reader) { ReadNumbers(node, &value[0], 2, 2, reader); }
void Codec<Vec3>::Read(const Node& node, Vec3& value, Reader& reader) { ReadNumbers(node, &value[0], 2, 3, reader); }
void Codec<Vec4>::Read(const Node& node, Vec4& value, Reader& reader) { ReadNumbers(node, &value[0], 4, 4, reader); }

void Codec<Color>::Read(const Node& node, Color& value, Reader& reader) {
  if (node.IsNull()) node.Fail("a colour is missing; put quotes round \"#RRGGBB\"");
  if (node.IsText()) {
    value = ReadHexColor(node);
    return;
  }
  // Alpha stays 1 when the list has only three numbers. Text has been dealt with above, so one
  // number for all channels is not accepted.
  Vec4 channels{1};
  ReadNumbers(node, &channels[0], 3, 4, reader);
  value = {channels.r, channels.g, channels.b, channels.a};
}

void Codec<Box>::Read(const Node& node, Box& value, Reader& reader) {
  // The first pair is one corner and the second the opposite one: [1, 2, 5, 6] gives (1, 2) and
  // (5, 6).
  const auto sides = reader.Read<Vec4>(node);
  value = {{sides[0], sides[1]}, {sides[2], sides[3]}};
}

}  // namespace engine
