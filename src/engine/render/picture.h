#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/codec.h"
#include "engine/render/texture.h"

namespace engine {

/// A cheap handle to something that can be drawn; an empty one is none, and answers every question with zeros.
/// All but its pixels are known without decoding anything. Lengths are in world units with y up, unless stated.
class Picture {
 public:
  static constexpr float kPixelsPerUnit = 100;

  /// How wide the edges are that slicing does not stretch.
  struct Edges {
    Vec2 left_bottom, right_top;
  };

  Picture() = default;
  Picture(std::nullptr_t) {}
  /// The part `uv` of a texture, with the pivot in its middle.
  explicit Picture(std::shared_ptr<Texture> texture, const Box& uv = {{0, 0}, {1, 1}},
                   float pixels_per_unit = kPixelsPerUnit);

  /// "cast/nubba#ear-left", or "common/cloud" for a whole drawing. Empty when there is none.
  static Picture Find(std::string_view name);
  /// The same, but throws a `ContentError` that says what there is instead.
  static Picture Load(std::string_view name);
  /// Among the resources: "Nointernet". Empty when there is none.
  static Picture FindResource(std::string_view name);
  /// In the order of the file, back to front. None when there is no such drawing.
  static std::span<const Picture> AllIn(std::string_view drawing);

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Picture&) const = default;

  /// "ear-left", or "cloud".
  const std::string& Name() const { return Info().name; }
  /// Its rectangle, with the pivot at (0, 0).
  const Box& Bounds() const { return Info().bounds; }
  Vec2 Size() const { return Bounds().Size(); }
  /// From (0, 0) at the bottom left corner to (1, 1) at the top right.
  Vec2 Pivot() const { return data_ ? -Bounds().min / Size() : Vec2{}; }
  float PixelsPerUnit() const { return Info().pixels_per_unit; }
  /// In pixels of the drawing, however coarsely it was baked.
  Vec2 PixelSize() const { return Size() * PixelsPerUnit(); }
  const Edges& Borders() const { return Info().borders; }

  /// Where its pivot lies, from the origin of its drawing.
  Vec2 Place() const { return Info().place; }
  /// A point as the SVG file writes it, from the origin of the drawing.
  Vec2 FromDrawing(Vec2 svg_point) const { return (svg_point - Info().svg_origin) * Vec2{1, -1} / PixelsPerUnit(); }

  /// Its texels, decoded now. Slow, but needs no graphics device.
  Bitmap ReadPixels() const;
  /// For `Reader::Needs`, by whoever finds pictures by name while content is read. Empty for one made by code.
  Ref<Asset> GetAsset() const { return Info().asset; }

  // For the painter.
  Texture* GetTexture() const { return Info().texture.get(); }
  /// `min` belongs to the bottom left corner, and may be the larger.
  const Box& Uv() const { return Info().uv; }
  bool IsOpaque() const { return Info().opaque; }
  /// Parts, from 0 to 1, outside which it is clear, together with `SolidPatches`. None of either when it is best
  /// drawn whole.
  std::span<const Box> Patches() const { return Info().patches; }
  /// Parts that are opaque, and so far inside that filtering at full size reads nothing else; they overlap no patch.
  std::span<const Box> SolidPatches() const { return Info().solid_patches; }
  /// The same, always drawn whole: what its patches must look like.
  Picture WithoutPatches() const;

 private:
  struct Data {
    std::string name;
    Box bounds;
    float pixels_per_unit = kPixelsPerUnit;
    Edges borders;
    Vec2 place, svg_origin;
    std::shared_ptr<Texture> texture;
    Ref<Asset> asset;
    Box uv;
    bool opaque = false;
    std::vector<Box> patches, solid_patches;
  };

  static std::vector<Picture> ReadSheet(std::string_view drawing);
  const Data& Info() const { return data_ ? *data_ : Nothing(); }
  static const Data& Nothing();

  std::shared_ptr<const Data> data_;
};

/// Its name, or `~` for none.
template <>
struct Codec<Picture> {
  static void Read(const Node& node, Picture& picture, Reader& reader);
};

}  // namespace engine
