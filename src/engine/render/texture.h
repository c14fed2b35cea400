#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/bitmap.h"

namespace engine {

class Gpu;

/// Texels that pictures are cut from. They reach the graphics device only once something draws them.
class Texture {
 public:
  Texture(const Texture&) = delete;
  virtual ~Texture();

  Pixels Size() const { return size_; }
  /// Changes whenever its texels may have changed, and is never that of another texture, even one made in the
  /// same place: equal versions show the same texels.
  std::uint64_t Version() const { return version_; }
  /// Rows are in the texture's own order, from v = 0. Needs no graphics device.
  virtual Bitmap Copy() = 0;
  /// The texture that the device reads in its place, and where in that one the part `uv` of this one lies.
  virtual Texture& ReadFrom(Box& /*uv*/) { return *this; }

 protected:
  explicit Texture(Pixels size) : size_(size) { Changed(); }

  /// Its texels are about to change. Call it as soon as they do for the game, before the frame that shows them is
  /// painted, and not for sending them to the device: what is drawn in a frame takes the version read as it was
  /// painted.
  void Changed();

  bool IsUploaded() const;
  /// Premultiplied, row v = 0 first. Without texels it only makes room, whose texels are undefined. Sends what the
  /// version already stands for: it does not change it.
  void Upload(std::span<const std::uint32_t> texels);
  /// Changes the part of an uploaded texture that starts `corner` texels from v = 0. Its smaller levels, if the
  /// texture has them, are made from `texels` unless given, as `SmallerLevels` makes them.
  void UploadPart(Pixels corner, Pixels size, std::span<const std::uint32_t> texels,
                  std::span<const std::vector<std::uint32_t>> smaller = {});
  Bitmap Download() const;
  void Discard();
  /// For a texture that will be drawn small: its smaller levels are made whenever texels are sent, from those.
  /// Others get theirs when first drawn small, and from then on in the same way.
  void MakeSmallerLevels() { makes_smaller_levels_ = true; }

 private:
  friend class Gpu;

  /// Called before a frame is drawn for each texture that it will use, in the order of their first use, so that work
  /// for `Refresh` may start early.
  virtual void Expect() {}
  /// Called before each use by the device: uploads the texels, if they are new or have changed.
  virtual void Refresh() = 0;
  virtual void OnDrawnInto() {}

  Pixels size_;
  std::uint64_t version_ = 0;
  Ref<Gpu> gpu_;
  unsigned name_ = 0;
  bool has_smaller_levels_ = false;
  bool makes_smaller_levels_ = false;
  bool has_fixed_levels_ = false;   ///< its room, made with its levels, cannot grow or shrink
  bool drawn_small_first_ = false;  ///< while it is sent for a first use that draws it small
  bool is_target_ = false;          ///< the device has drawn into it
};

/// The smaller levels that a texture drawn small is read from, premultiplied and in the same order as `texels`, the
/// largest first: each texel is the mean of the two by two that it covers in the level above. A side that is odd is
/// rounded up, its last texel standing for the last one above, so that a part of a texture makes the levels of all
/// that it covers.
std::vector<std::vector<std::uint32_t>> SmallerLevels(std::span<const std::uint32_t> texels, Pixels size);

/// A texture that code writes or a camera draws into. Share it by `std::make_shared`; show it as a `Picture`.
class WritableTexture final : public Texture {
 public:
  explicit WritableTexture(Bitmap bitmap) : Texture(bitmap.Size()), bitmap_(std::move(bitmap)) {}

  /// Includes what cameras have drawn, which is nothing in a run without graphics.
  const Bitmap& Read();
  /// Changes show from the next frame drawn. Ask anew for each change, and leave the size as it is.
  Bitmap& Edit();
  Bitmap Copy() override { return Read(); }

 private:
  void Refresh() override;
  void OnDrawnInto() override { drawn_into_ = true; }

  Bitmap bitmap_;
  bool edited_ = false;
  bool drawn_into_ = false;
};

}  // namespace engine
