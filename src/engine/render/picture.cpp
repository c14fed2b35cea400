/*
 * Finds pictures by name and builds them from sheet files. A lookup splits the name into drawing
 * and own name, asks the shared map for the drawing's list, and on a miss reads its index into
 * pages and pictures. Handles copied from that list share one immutable block of data, so copying
 * is cheap and a change means making a new block. Sheets measure with y down in pixels, pictures
 * with y up in units, and the flip happens while a sheet is read.
 */
#include "engine/render/picture.h"

#include <map>

#include "engine/content/content.h"
#include "engine/core/run.h"
#include "engine/render/atlas_page.h"

namespace engine {
namespace {

// Map nodes stay put as others are added, so the spans that AllIn gives out survive later lookups.
PerRun<std::map<std::string, std::vector<Picture>, std::less<>>> drawings;

std::string_view DrawingIn(std::string_view name) { return name.substr(0, name.find('#')); }
// With no separator, npos + 1 wraps to 0 and the whole name is kept. "common/cloud" gives "cloud",
// the name ReadSheet gives an entry without an id.
std::string_view OwnNameIn(std::string_view name) { return name.substr(name.find_last_of("#/") + 1); }

/// The corners of an area with y down, bottom left first, as shares of `whole`.
Box ShareOf(sheet::Area area, Pixels whole) {
  // Corner (10, 20) and size (30, 40) in a whole of (100, 200) give min (0.1, 0.3) and max (0.4,
  // 0.1): min.y is the larger.
  const Vec2 first = Vec2(area.corner) / Vec2(whole), last = Vec2(area.corner + area.size) / Vec2(whole);
  return {{first.x, last.y}, {last.x, first.y}};
}

std::vector<Box> PatchesOf(const sheet::Entry& entry, const std::vector<sheet::Area>& areas) {
  std::vector<Box> patches;
  for (const sheet::Area& area : areas) {
    const auto [min, max] = ShareOf(area, entry.placement.texels.size);
    // Turns y up, so that min is the smaller again: 0.3 and 0.1 become 0.7 and 0.9.
    patches.push_back({{min.x, 1 - min.y}, {max.x, 1 - max.y}});
  }
  return patches;
}

std::string WhyMissing(std::string_view name) {
  const std::span<const Picture> all = Picture::AllIn(DrawingIn(name));
  if (all.empty())
    return fmt::format("there is no picture \"{}\": {}.svg is missing or not built", name, DrawingIn(name));
  std::string others;
  for (const Picture& picture : all) others += " #" + picture.Name();
  return fmt::format("there is no picture \"{}\"; that drawing has{}", name, others);
}

}  // namespace

Picture::Picture(std::shared_ptr<Texture> texture, const Box& uv, float pixels_per_unit) {
  // The uv may run backwards, hence the abs. This must come before the texture is moved from
  // below.
  const Vec2 size = glm::abs(uv.Size()) * Vec2(texture->Size()) / pixels_per_unit;
  data_ = std::make_shared<const Data>(Data{
      .bounds = Box::Around({}, size), .pixels_per_unit = pixels_per_unit, .texture = std::move(texture), .uv = uv});
}

Picture Picture::Find(std::string_view name) {
  const std::span<const Picture> all = AllIn(DrawingIn(name));
  const auto found = std::ranges::find(all, OwnNameIn(name), &Picture::Name);
  return found == all.end() ? Picture() : *found;
}

Picture Picture::Load(std::string_view name) {
  const Picture picture = Find(name);
  if (!picture) throw ContentError(WhyMissing(name));
  return picture;
}

Picture Picture::FindResource(std::string_view name) { return Find(fmt::format("{}{}", content::kResources, name)); }

std::span<const Picture> Picture::AllIn(std::string_view drawing) {
  const auto found = drawings->find(drawing);
  // A drawing without a file is stored as an empty list, so it is not looked for again.
  return found != drawings->end() ? found->second : drawings->emplace(drawing, ReadSheet(drawing)).first->second;
}

std::vector<Picture> Picture::ReadSheet(std::string_view drawing) {
  const auto file = content::Find(fmt::format("{}{}", drawing, sheet::kExtension));
  if (!file) return {};
  const sheet::Index index = sheet::ReadIndex(*file);
  std::vector<std::shared_ptr<AtlasPage>> pages;
  for (const sheet::Page& page : index.pages) pages.push_back(std::make_shared<AtlasPage>(*file, page));

  std::vector<Picture> pictures;
  for (const sheet::Entry& entry : index.entries) {
    const sheet::Placement& at = entry.placement;
    const auto in_units = [&](Vec2 pixels) { return pixels * Vec2{1, -1} / at.pixels_per_unit; };
    // From the pivot, y still down. Corner (10, 20), pivot (30, 60) and size (40, 80) at 100
    // pixels per unit give bounds from (-0.2, -0.4) to (0.2, 0.4).
    const Vec2 top_left = at.corner - at.pivot;
    const Vec4 borders = at.borders / at.pixels_per_unit;
    const auto& page = pages[static_cast<std::size_t>(at.page)];
    pictures.emplace_back().data_ = std::make_shared<const Data>(
        Data{.name = entry.id.empty() ? std::string(OwnNameIn(drawing)) : entry.id,
             .bounds = {in_units(top_left + Vec2{0, at.size.y}), in_units(top_left + Vec2{at.size.x, 0})},
             .pixels_per_unit = at.pixels_per_unit,
             .borders = {{borders.x, borders.w}, {borders.z, borders.y}},
             .place = in_units(at.pivot - at.origin),
             .svg_origin = at.origin,
             .texture = page,
             .asset = page.get(),
             .uv = ShareOf(at.texels, page->Size()),
             .opaque = at.opaque,
             .patches = PatchesOf(entry, entry.patches),
             .solid_patches = PatchesOf(entry, entry.solid_patches)});
  }
  return pictures;
}

Picture Picture::WithoutPatches() const {
  Picture whole;
  if (!data_) return whole;
  // Other handles share the data, so a copy is changed. The result compares unequal to the
  // original, as handles compare by pointer.
  Data data = *data_;
  data.patches.clear();
  data.solid_patches.clear();
  whole.data_ = std::make_shared<const Data>(std::move(data));
  return whole;
}

const Picture::Data& Picture::Nothing() {
  static const Data kNothing;
  return kNothing;
}

Bitmap Picture::ReadPixels() const {
  if (!data_) return {};
  const Bitmap whole = GetTexture()->Copy();
  const Vec2 start = Uv().min * Vec2(whole.Size()), span = Uv().Size() * Vec2(whole.Size());
  Bitmap part(Pixels(glm::round(glm::abs(span))));
  for (int y = 0; y < part.Size().y; ++y) {
    for (int x = 0; x < part.Size().x; ++x) {
      // Row 0 is the picture's bottom row. The half steps to texel centres in the direction of the
      // span: from a start of 60 going down, the first row read is 59, where 60 would lie outside
      // the picture.
      part.Set({x, y}, whole.Get(Pixels(start + glm::sign(span) * (Vec2(x, y) + 0.5f))));
    }
  }
  return part;
}

void Codec<Picture>::Read(const Node& node, Picture& picture, Reader& reader) {
  // Cleared first, so null or a failed lookup leaves no earlier picture behind.
  picture = nullptr;
  if (node.IsNull()) return;
  const std::string& name = node.Text();
  try {
    picture = Picture::Load(name);
  } catch (const std::runtime_error& error) {
    node.Fail("{}", error.what());
  }
  // Finding a picture does not tell the reader about its page; this does.
  reader.Needs(picture.GetAsset());
}

}  // namespace engine
