/*
 * Reads an SVG drawing and the files it includes, checks them, and joins them into one SVG text
 * with a list of the pictures to cut from it. Loading comes first and fills a list of sources,
 * through which a node can be traced back to its file and line for error messages. The settings
 * are read from the nodes themselves, and the joined text is made last, after the nodes have been
 * changed. The first mistake throws and ends the reading.
 */
#include "tools/bake/drawing.h"

#include <algorithm>
#include <fstream>
#include <list>
#include <set>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <pugixml.hpp>

namespace bake {
namespace {

using Node = pugi::xml_node;

constexpr std::string_view kSettings[] = {"data-pivot", "data-frame", "data-borders", "data-ppu", "data-scale"};

/// The id in `href="#id"` or in any `url(#id)`; otherwise empty.
std::string_view ReferenceIn(pugi::xml_attribute attribute) {
  const std::string_view value = attribute.value();
  // Covers `xlink:href` as well as `href`. The file name in an include has no `#` in front, so it
  // counts as no reference.
  if (std::string_view(attribute.name()).ends_with("href")) return value.starts_with('#') ? value.substr(1) : "";
  const auto start = value.find("url(#");
  // The 5 is the length of `url(#`: in `url(#leaf)` the bracket is at 9, and 9 - 0 - 5 leaves the
  // four letters of `leaf`.
  return start == value.npos ? "" : value.substr(start + 5, value.find(')', start) - start - 5);
}

// Keeps the text beside the parsed document, since pugixml gives a node's place only as an offset
// and the line has to be counted from the text.
struct Source {
  std::string Where(std::ptrdiff_t offset) const {
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
    return fmt::format("{}:{}", file.string(), 1 + std::count(text.begin(), end, '\n'));
  }

  std::filesystem::path file;
  std::string text;
  pugi::xml_document document;
};

class DrawingReader {
 public:
  Drawing Read(const std::filesystem::path& file) {
    Node root = Load(file, file.string());
    if (root.name() != std::string_view("svg")) Fail(root, "the outermost element must be <svg>");
    Gather(root);
    CheckElements();

    const std::optional<Frame> view = FrameIn(root, "viewBox");
    if (!view) Fail(root, "<svg> needs a viewBox");
    Subject whole = ReadSubject(root, {});
    // Without a pivot on `<svg>` the origin is the middle of the view: 100, 50 for a view box of
    // `0 0 200 100`.
    Drawing drawing{.view = *view, .origin = whole.pivot.value_or(view->corner + view->size / 2.f)};
    for (Node node : top_level_) {
      if (node.name() != std::string_view("g") || !node.attribute("id")) continue;
      drawing.subjects.push_back(ReadSubject(
          node, {.id = node.attribute("id").value(), .pixels_per_unit = whole.pixels_per_unit, .scale = whole.scale}));
      // Changes the loaded document, as a node is only a handle, and so has to come before
      // Assemble copies it. Elements further inside that are hidden stay hidden.
      node.remove_attribute("display");
    }
    // With no named group at the top level, the whole drawing is the one picture. Giving it a
    // frame keeps Rasterise from trimming it to its ink.
    if (drawing.subjects.empty()) {
      whole.frame = whole.frame.value_or(*view);
      drawing.subjects.push_back(whole);
    }
    drawing.svg = Assemble(root);
    for (const Source& source : sources_) drawing.files.push_back(source.file.string());
    return drawing;
  }

 private:
  // `asker` opens the message for a file that cannot be read: the path itself for the drawing, the
  // place of the include for an included file.
  Node Load(const std::filesystem::path& file, std::string_view asker) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error(fmt::format("{}: error: cannot read {}", asker, file.string()));
    Source& source = sources_.emplace_back();
    source.file = file;
    source.text.assign(std::istreambuf_iterator<char>(stream), {});
    const auto result = source.document.load_buffer(source.text.data(), source.text.size());
    if (!result)
      throw std::runtime_error(fmt::format("{}: error: {}", source.Where(result.offset), result.description()));
    return source.document.document_element();
  }

  /// An included file's outermost element only holds what is included.
  void Gather(Node parent) {
    // Goes into an include where it stands, so that its elements keep that place in the painting
    // order. Includes deeper than the top level are not looked for.
    for (Node child : parent.children()) {
      if (child.name() != std::string_view("xi:include")) {
        top_level_.push_back(child);
        continue;
      }
      // Paths are relative to the file that holds the include. Normalising makes
      // `parts/../leaf.svg` and `leaf.svg` one name for the comparison below.
      const auto file = (SourceOf(child).file.parent_path() / child.attribute("href").value()).lexically_normal();
      // Also ends the recursion when files include each other.
      if (std::ranges::count(sources_, file, &Source::file)) Fail(child, file.string() + " is included twice");
      Gather(Load(file, Where(child)));
    }
  }

  std::string Assemble(Node root) const {
    pugi::xml_document whole;
    // The copy is made for the root's own attributes, such as the view box. Its children give way
    // to the gathered nodes, among which included elements stand in place of their includes.
    Node svg = whole.append_copy(root);
    svg.remove_children();
    svg.remove_attribute("width");
    svg.remove_attribute("height");
    for (Node node : top_level_) svg.append_copy(node);
    std::ostringstream text;
    whole.save(text, "", pugi::format_raw);
    return text.str();
  }

  const Source& SourceOf(Node node) const {
    // Relies on the node coming from one of the loaded documents; the result is not checked for a
    // miss.
    return *std::ranges::find_if(sources_, [&](const Source& source) { return source.document == node.root(); });
  }

  std::string Where(Node node) const { return SourceOf(node).Where(node.offset_debug()); }

  [[noreturn]] void Fail(Node node, std::string_view problem) const {
    throw std::runtime_error(fmt::format("{}: error: {}", Where(node), problem));
  }

  // Gathers the ids of all sources before looking up the first reference, as one may point further
  // down or into another file.
  void CheckElements() {
    for (const Source& source : sources_) {
      for (const auto& named : source.document.select_nodes("//*[@id]")) NoteId(named.node());
    }
    for (const Source& source : sources_) {
      for (const auto& element : source.document.select_nodes("//*")) CheckAttributes(element.node());
    }
  }

  void NoteId(Node node) {
    const std::string_view id = node.attribute("id").value();
    if (!ids_.insert(id).second) Fail(node, fmt::format("the id \"{}\" is used twice", id));
  }

  /// The SVG library passes over these mistakes in silence, or reports them without a line.
  void CheckAttributes(Node node) const {
    for (const pugi::xml_attribute attribute : node.attributes()) {
      const std::string_view name = attribute.name();
      // Looking up by name finds the first attribute of that name, so a second one differs from
      // what is found.
      if (node.attribute(attribute.name()) != attribute) Fail(node, fmt::format("{} is given twice", name));
      if (name.starts_with("data-") && std::ranges::count(kSettings, name) == 0) {
        Fail(node, fmt::format("{} is unknown; there are {}", name, fmt::join(kSettings, ", ")));
      }
      const std::string_view id = ReferenceIn(attribute);
      if (!id.empty() && !ids_.contains(id)) Fail(node, fmt::format("nothing has the id \"{}\"", id));
    }
  }

  template <int kCount>
  std::optional<glm::vec<kCount, float>> NumbersIn(Node node, const char* name) const {
    if (!node.attribute(name)) return std::nullopt;
    std::string text = node.attribute(name).value();
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    glm::vec<kCount, float> numbers;
    for (int i = 0; i < kCount; ++i) stream >> numbers[i];
    // Too few numbers fail the stream, and anything left over is caught by `rest`: where four are
    // needed, both `1 2 3` and `1 2 3 4 5` are refused, as is `100px` for a single one.
    if (std::string rest; !stream || stream >> rest) Fail(node, fmt::format("{} needs {} number(s)", name, kCount));
    return numbers;
  }

  float PositiveIn(Node node, const char* name, float fallback) const {
    const auto number = NumbersIn<1>(node, name);
    if (number && number->x <= 0) Fail(node, fmt::format("{} must be above 0", name));
    return number ? number->x : fallback;
  }

  std::optional<Frame> FrameIn(Node node, const char* name) const {
    const auto numbers = NumbersIn<4>(node, name);
    if (!numbers) return std::nullopt;
    if (numbers->z <= 0 || numbers->w <= 0) Fail(node, fmt::format("{} needs a width and a height above 0", name));
    return Frame{{numbers->x, numbers->y}, {numbers->z, numbers->w}};
  }

  // `subject` brings the id and the fallbacks for pixels per unit and scale, which a picture takes
  // over from `<svg>`. Frame, pivot and borders come from the node alone.
  Subject ReadSubject(Node node, Subject subject) const {
    subject.where = Where(node);
    subject.frame = FrameIn(node, "data-frame");
    subject.pivot = NumbersIn<2>(node, "data-pivot");
    subject.borders = NumbersIn<4>(node, "data-borders").value_or(glm::vec4{});
    subject.pixels_per_unit = PositiveIn(node, "data-ppu", subject.pixels_per_unit);
    subject.scale = PositiveIn(node, "data-scale", subject.scale);
    return subject;
  }

  // A list, as its elements stay where they are when more are added: nodes, ids and references to
  // a source in use during loading all point into them.
  std::list<Source> sources_;
  std::vector<Node> top_level_;
  std::set<std::string_view> ids_;
};

}  // namespace

Drawing ReadDrawing(const std::filesystem::path& file) { return DrawingReader().Read(file); }

}  // namespace bake
