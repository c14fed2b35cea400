/*
 * Converts pixels between the bitmap's own form and those of image files and premultiplied
 * textures. A bitmap holds its rows from the bottom up, while SDL surfaces begin at the top, so
 * both decoding and encoding turn the rows over as they copy. The two premultiplying conversions
 * share one walk over the texels and differ only in their arithmetic.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

Surface Own(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }

/// Files begin with the top row.
void* RowFromBottom(const SDL_Surface& surface, int y) {
  // The pitch is in bytes and may be more than the width times four, hence the step through
  // `char*`. In a surface 4 high, y = 0 gives row 3, the last in memory.
  return static_cast<char*>(surface.pixels) + (surface.h - 1 - y) * surface.pitch;
}

/// Applies `change(channel, alpha)` to the colours of every texel that is not opaque.
template <class Change>
void ChangeColors(std::vector<std::uint32_t>& texels, Change change) {
  for (std::uint32_t& texel : texels) {
    const std::uint32_t alpha = texel >> 24;
    // Opaque colours are the same in both forms.
    if (alpha == 255) continue;
    const auto changed = [&](int shift) { return change(texel >> shift & 255, alpha) << shift; };
    // Wholly clear texels become 0, colour included, which also keeps `change` from dividing by an
    // alpha of 0. `change` must not answer above 255, or its bits would spill into the next
    // channel.
    texel = alpha == 0 ? 0 : changed(0) | changed(8) | changed(16) | alpha << 24;
  }
}

template <class Save>
std::string Encode(Pixels size, const std::uint32_t* texels, Save save) {
  const Surface surface = Own(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface || size.x == 0 || size.y == 0) return {};
  for (int y = 0; y < size.y; ++y)
    std::memcpy(RowFromBottom(*surface, y), texels + y * size.x, size.x * sizeof *texels);

  std::string bytes;
  SDL_RWops sink{};
  sink.hidden.unknown.data1 = &bytes;
  // The sink can only append, so it refuses to seek. It lives on the stack, and `save` must leave
  // it open.
  sink.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  // What was written before a failure is dropped, so a caller gets a whole file or nothing.
  return save(surface.get(), &sink) == 0 ? bytes : std::string();
}

}  // namespace

Bitmap::Bitmap(Pixels size, Color color)
    : size_(glm::max(size, 0)), texels_(static_cast<std::size_t>(size_.x * size_.y), PackColor(color)) {}

Bitmap Bitmap::FromPremultiplied(Pixels size, std::vector<std::uint32_t> texels) {
  // Adding half of alpha rounds to the nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
  // The limit of 255 catches channels greater than their alpha.
  ChangeColors(texels, [](auto channel, auto alpha) { return std::min((channel * 255 + alpha / 2) / alpha, 255u); });
  Bitmap bitmap;
  // `texels` must number `size.x * size.y`, since later indexing goes by the size alone.
  bitmap.size_ = size;
  bitmap.texels_ = std::move(texels);
  return bitmap;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> source(
      SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
  if (!source || !(IMG_isPNG(source.get()) || IMG_isJPG(source.get()))) return std::nullopt;
  const Surface loaded = Own(IMG_Load_RW(source.get(), false));
  const Surface surface = Own(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
  if (!surface) return std::nullopt;

  Bitmap bitmap({surface->w, surface->h});
  for (int y = 0; y < surface->h; ++y) {
    // Goes row by row, because the order of rows differs and the surface's may be padded.
    std::memcpy(&bitmap.texels_[bitmap.IndexOf({0, y})], RowFromBottom(*surface, y),
                surface->w * sizeof(std::uint32_t));
  }
  return bitmap;
}

Color Bitmap::Get(Pixels at) const {
  if (!Contains(at)) return kClear;
  const auto channel = [texel = texels_[IndexOf(at)]](int shift) {
    return static_cast<float>(texel >> shift & 255) / 255;
  };
  return {channel(0), channel(8), channel(16), channel(24)};
}

void Bitmap::Set(Pixels at, Color color) {
  if (Contains(at)) texels_[IndexOf(at)] = PackColor(color);
}

void Bitmap::Fill(Color color) { std::ranges::fill(texels_, PackColor(color)); }

void Bitmap::Stamp(const Bitmap& brush, Vec2 center) {
  // A 4 by 4 brush centred at (10, 10) has its corner at (8, 8) and covers 8 to 11 each way.
  const Pixels corner(glm::round(center - Vec2(brush.size_) / 2.f));
  for (int y = 0; y < brush.size_.y; ++y) {
    for (int x = 0; x < brush.size_.x; ++x) {
      const Color over = brush.Get({x, y});
      // Past this check `alpha` is above 0, so the division below is defined.
      if (over.a == 0) continue;
      const Pixels at = corner + Pixels{x, y};
      const Color under = Get(at);
      // With both alphas 0.5 the result is 0.5 + 0.5 * 0.5 = 0.75, and the brush's colour weighs
      // 0.5 / 0.75, two thirds. Over a clear pixel it weighs 1, so the colour hidden there does
      // not show.
      const float alpha = over.a + under.a * (1 - over.a);
      Set(at, Mix(under, over, over.a / alpha).WithAlpha(alpha));
    }
  }
}

std::vector<std::uint32_t> Bitmap::Premultiplied() const {
  std::vector<std::uint32_t> texels = texels_;
  ChangeColors(texels, [](auto channel, auto alpha) { return (channel * alpha + 127) / 255; });
  return texels;
}

std::string Bitmap::EncodePng() const {
  return Encode(size_, texels_.data(), [](auto* surface, auto* sink) { return IMG_SavePNG_RW(surface, sink, false); });
}

std::string Bitmap::EncodeJpeg(int quality) const {
  return Encode(size_, texels_.data(),
                [&](auto* surface, auto* sink) { return IMG_SaveJPG_RW(surface, sink, false, quality); });
}

bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  const std::string bytes = bitmap.EncodePng();
  // No bytes means an empty bitmap or a failed encoding; either is reported without writing the
  // file.
  const std::error_code error =
      bytes.empty() ? std::make_error_code(std::errc::invalid_argument) : WriteFileAtomically(file, bytes);
  if (error) log::Error("Cannot save {}: {}", file.string(), error.message());
  return !error;
}

}  // namespace engine
