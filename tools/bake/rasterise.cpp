/*
 * Renders each subject of a drawing with librsvg into a raster of its own and works out its
 * placement. A subject with a frame is rendered at exactly that frame. For one without, a small
 * sketch of the view shows roughly where its ink lies, and the full rendering of that part is then
 * trimmed. Frames are in the drawing's pixels and areas in texels, with PartOf leading from one to
 * the other.
 */
#include "tools/bake/rasterise.h"

#include <librsvg/rsvg.h>

#include <memory>
#include <stdexcept>

#include <fmt/format.h>

namespace bake {
namespace {

/// The largest texture that every device in use can hold.
constexpr int kLargestSide = 4096;
/// A picture's bounds are first found on a rendering this many times smaller.
constexpr int kSketchDivisor = 4;

[[noreturn]] void Fail(const Subject& subject, std::string_view problem) {
  const std::string name = subject.id.empty() ? "the drawing" : fmt::format("the picture \"{}\"", subject.id);
  throw std::runtime_error(fmt::format("{}: error: {} {}", subject.where, name, problem));
}

std::uint32_t SwapRedAndBlue(std::uint32_t texel) {
  // Green and alpha stay where they are: 0xFF102030 becomes 0xFF302010.
  return (texel & 0xFF00FF00) | (texel >> 16 & 0xFF) | (texel & 0xFF) << 16;
}

// A side of 0.2 at scale 1 rounds to 0 and is raised to 1, so that no raster is empty.
glm::ivec2 TexelsFor(glm::vec2 size, float scale) { return glm::max(glm::ivec2(glm::round(size * scale)), 1); }

/// The part of `frame` that `area` shows, when the whole of it is `size` texels.
Frame PartOf(Frame frame, glm::ivec2 size, Area area) {
  // For a frame 100 wide shown in 200 texels, a texel is 0.5 wide, and an area 40 wide that starts
  // at 20 becomes a part 20 wide that starts at 10. The area may reach beyond the frame.
  const glm::vec2 texel = frame.size / glm::vec2(size);
  return {frame.corner + glm::vec2(area.corner) * texel, glm::vec2(area.size) * texel};
}

class Rasteriser {
 public:
  explicit Rasteriser(const Drawing& drawing) : drawing_(drawing) {
    GError* error = nullptr;
    handle_.reset(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(drawing.svg.data()), drawing.svg.size(), &error));
    if (!handle_) throw std::runtime_error(fmt::format("{}: error: {}", drawing.files.front(), error->message));
  }

  Cutout Cut(const Subject& subject) const {
    Frame frame = subject.frame ? *subject.frame : RoughBounds(subject);
    Raster raster = Render(subject, frame, TexelsFor(frame.size, subject.scale));
    if (!subject.frame) Trim(subject, frame, raster);

    const glm::vec4 borders = subject.borders;
    // Comes after trimming, as the borders must fit the frame that is kept: x and z share its
    // width, y and w its height.
    if (borders.x + borders.z > frame.size.x || borders.y + borders.w > frame.size.y) {
      Fail(subject, fmt::format("is {} by {}, less than its data-borders", frame.size.x, frame.size.y));
    }
    const engine::sheet::Placement placement{.corner = frame.corner,
                                             .size = frame.size,
                                             .pivot = subject.pivot.value_or(frame.corner + frame.size / 2.f),
                                             .origin = drawing_.origin,
                                             .borders = borders,
                                             .pixels_per_unit = subject.pixels_per_unit,
                                             .opaque = IsOpaque(raster, {{}, raster.size})};
    Patches patches = PatchesOf(raster);
    return {{subject.id, placement, std::move(patches.mixed), std::move(patches.solid)}, std::move(raster)};
  }

 private:
  static Area InkOrFail(const Subject& subject, const Raster& raster) {
    const std::optional<Area> ink = InkOf(raster);
    if (!ink) Fail(subject, "draws nothing inside the viewBox; give it a data-frame if that is meant");
    return *ink;
  }

  /// Leaves one clear texel all round, which keeps the edges of a turned picture smooth.
  static void Trim(const Subject& subject, Frame& frame, Raster& raster) {
    const Area ink = InkOrFail(subject, raster);
    // Ink that fills its rectangle with opaque texels gets no clear rim. At the edge of the raster
    // the rim is cut off.
    const Area kept = Grown(ink, IsOpaque(raster, ink) ? 0 : 1, raster.size);
    // Needs the size of the raster before it is cropped.
    frame = PartOf(frame, raster.size, kept);
    raster = Cropped(raster, kept);
  }

  /// Lies on the texel grid of the whole view, so that neighbouring pictures meet exactly.
  Frame RoughBounds(const Subject& subject) const {
    const Frame view = drawing_.view;
    const glm::ivec2 size = TexelsFor(view.size, subject.scale);
    // Rounds up, so 1001 texels give a sketch of 251. That covers 1004, and the sketch is rendered
    // for this larger part, which makes each of its texels exactly 4 full ones wide.
    const glm::ivec2 sketch_size = (size + kSketchDivisor - 1) / kSketchDivisor;
    const Raster sketch = Render(subject, PartOf(view, size, {{}, sketch_size * kSketchDivisor}), sketch_size);
    const Area ink = InkOrFail(subject, sketch);
    // The margin of 12 texels leaves room for faint ink that the sketch lost; Trim takes off what
    // is too much.
    return PartOf(view, size,
                  Grown({ink.corner * kSketchDivisor, ink.size * kSketchDivisor}, 3 * kSketchDivisor, size));
  }

  Raster Render(const Subject& subject, Frame frame, glm::ivec2 size) const {
    // Applies to the sketch too, so a view may measure up to 16384 texels a side as long as the
    // picture itself fits.
    if (std::max(size.x, size.y) > kLargestSide) {
      Fail(subject, fmt::format("needs more than {} texels a side; lower its data-scale or cut it up", kLargestSide));
    }
    Raster raster(size);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(raster.texels.data()), CAIRO_FORMAT_ARGB32, size.x, size.y, size.x * 4);
    cairo_t* cairo = cairo_create(surface);
    const glm::dvec2 scale = glm::dvec2(size) / glm::dvec2(frame.size);
    const Frame view = drawing_.view;
    cairo_scale(cairo, scale.x, scale.y);
    // The shift acts before the scale and so is in the drawing's pixels. It brings the corner of
    // the frame to the first texel.
    cairo_translate(cairo, view.corner.x - frame.corner.x, view.corner.y - frame.corner.y);

    const RsvgRectangle viewport{0, 0, view.size.x, view.size.y};
    const std::string layer = "#" + subject.id;
    GError* error = nullptr;
    rsvg_handle_render_layer(handle_.get(), cairo, subject.id.empty() ? nullptr : layer.c_str(), &viewport, &error);
    // Both are released before the check for an error, which throws, and before the texels are
    // read.
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    if (error) Fail(subject, fmt::format("cannot be drawn: {}", error->message));
    for (std::uint32_t& texel : raster.texels) texel = SwapRedAndBlue(texel);
    return raster;
  }

  // Only referred to, so the drawing has to outlive the rasteriser.
  const Drawing& drawing_;
  std::unique_ptr<RsvgHandle, void (*)(void*)> handle_{nullptr, g_object_unref};
};

}  // namespace

std::vector<Cutout> Rasterise(const Drawing& drawing) {
  const Rasteriser rasteriser(drawing);
  std::vector<Cutout> cutouts;
  for (const Subject& subject : drawing.subjects) cutouts.push_back(rasteriser.Cut(subject));
  return cutouts;
}

}  // namespace bake
