#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Pixels in memory, eight bits a channel, not premultiplied. (0, 0) is the bottom left one.
class Bitmap {
 public:
  Bitmap() = default;
  explicit Bitmap(Pixels size, Color color = kClear);
  /// `texels` are bottom row first.
  static Bitmap FromPremultiplied(Pixels size, std::vector<std::uint32_t> texels);
  /// Empty unless `bytes` are a PNG or JPEG file.
  static std::optional<Bitmap> Decode(std::string_view bytes);

  Pixels Size() const { return size_; }
  /// Clear outside the bitmap.
  Color Get(Pixels at) const;
  /// Does nothing outside the bitmap.
  void Set(Pixels at, Color color);
  void Fill(Color color);
  /// Blends `brush` over the pixels round `center`, one for one.
  void Stamp(const Bitmap& brush, Vec2 center);

  std::vector<std::uint32_t> Premultiplied() const;
  /// The file's bytes; none for an empty bitmap.
  std::string EncodePng() const;
  std::string EncodeJpeg(int quality = 75) const;

  bool operator==(const Bitmap&) const = default;

 private:
  bool Contains(Pixels at) const { return at.x >= 0 && at.y >= 0 && at.x < size_.x && at.y < size_.y; }
  std::size_t IndexOf(Pixels at) const { return static_cast<std::size_t>(at.y * size_.x + at.x); }

  Pixels size_;
  std::vector<std::uint32_t> texels_;
};

/// Makes the folder if need be. A failure is logged, and the answer is false.
bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

/// Red in the lowest byte, alpha in the highest; each channel is clamped.
inline std::uint32_t PackColor(Color color) {
  const auto byte = [](float channel) { return static_cast<std::uint32_t>(Clamp01(channel) * 255 + 0.5f); };
  return byte(color.r) | byte(color.g) << 8 | byte(color.b) << 16 | byte(color.a) << 24;
}

}  // namespace engine
