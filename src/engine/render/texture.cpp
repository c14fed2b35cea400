#include "engine/render/texture.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "engine/render/gpu.h"
#include "engine/render/sheet/sheet.h"

namespace engine {
namespace {

/// The mean of four premultiplied texels, rounded to the nearest: red and blue, then green and alpha, are summed side
/// by side, each in 16 bits of its own.
std::uint32_t MeanOf(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  constexpr std::uint32_t kLow = 0x00FF00FF, kRounding = 0x00020002;
  const std::uint32_t even = kRounding + (a & kLow) + (b & kLow) + (c & kLow) + (d & kLow);
  const std::uint32_t odd = kRounding + ((a >> 8) & kLow) + ((b >> 8) & kLow) + ((c >> 8) & kLow) + ((d >> 8) & kLow);
  return ((even >> 2) & kLow) | (((odd >> 2) & kLow) << 8);
}

// Four texels' channels, as bytes and widened; two texels' channels, widened and as bytes.
using FourTexels = std::uint8_t __attribute__((vector_size(16)));
using FourTexelsWide = std::uint16_t __attribute__((vector_size(32)));
using TwoTexelsWide = std::uint16_t __attribute__((vector_size(16)));
using TwoTexels = std::uint8_t __attribute__((vector_size(8)));

/// The next smaller level of premultiplied texels: each is the mean of the two by two that it covers, the edge
/// repeated where a side is odd. Two at a time, channel by channel, where the two by four that they cover lie within.
std::vector<std::uint32_t> Halved(std::span<const std::uint32_t> texels, Pixels size, Pixels half) {
  std::vector<std::uint32_t> smaller(static_cast<std::size_t>(half.x * half.y));
  for (int y = 0; y < half.y; ++y) {
    const std::uint32_t* top = texels.data() + static_cast<std::ptrdiff_t>(std::min(2 * y, size.y - 1)) * size.x;
    const std::uint32_t* bottom = texels.data() + static_cast<std::ptrdiff_t>(std::min(2 * y + 1, size.y - 1)) * size.x;
    std::uint32_t* row = smaller.data() + static_cast<std::ptrdiff_t>(y) * half.x;
    int x = 0;
    for (; 2 * x + 4 <= size.x; x += 2) {
      FourTexels above, below;
      std::memcpy(&above, top + 2 * x, sizeof above);
      std::memcpy(&below, bottom + 2 * x, sizeof below);
      const FourTexelsWide sums =
          __builtin_convertvector(above, FourTexelsWide) + __builtin_convertvector(below, FourTexelsWide);
      const TwoTexelsWide left = __builtin_shufflevector(sums, sums, 0, 1, 2, 3, 8, 9, 10, 11);
      const TwoTexelsWide right = __builtin_shufflevector(sums, sums, 4, 5, 6, 7, 12, 13, 14, 15);
      const TwoTexels means = __builtin_convertvector((left + right + 2) >> 2, TwoTexels);
      std::memcpy(row + x, &means, sizeof means);
    }
    for (; x < half.x; ++x) {
      const int x0 = 2 * x, x1 = std::min(2 * x + 1, size.x - 1);
      row[x] = MeanOf(top[x0], top[x1], bottom[x0], bottom[x1]);
    }
  }
  return smaller;
}

}  // namespace

std::vector<std::vector<std::uint32_t>> SmallerLevels(std::span<const std::uint32_t> texels, Pixels size) {
  std::vector<std::vector<std::uint32_t>> levels;
  for (int smaller = 1; smaller <= sheet::kSmallerLevels; ++smaller) {
    const Pixels half = (size + 1) / 2;
    std::vector<std::uint32_t> level =
        Halved(levels.empty() ? texels : std::span<const std::uint32_t>(levels.back()), size, half);
    levels.push_back(std::move(level));
    size = half;
  }
  return levels;
}

Texture::~Texture() { Discard(); }

void Texture::Changed() {
  // allow(static): belongs to the process, not the run, so that no version is ever given twice
  static std::atomic<std::uint64_t> versions{0};
  version_ = ++versions;
}

bool Texture::IsUploaded() const { return gpu_ && name_ != 0; }

void Texture::Upload(std::span<const std::uint32_t> texels) {
  if (!texels.empty() && std::ssize(texels) != size_.x * size_.y)
    throw std::logic_error("A texture cannot change its size");
  gpu_->Upload(*this, texels);
}

void Texture::UploadPart(Pixels corner, Pixels size, std::span<const std::uint32_t> texels,
                         std::span<const std::vector<std::uint32_t>> smaller) {
  if (std::ssize(texels) != size.x * size.y || glm::any(glm::lessThan(corner, Pixels{0, 0})) ||
      glm::any(glm::greaterThan(corner + size, size_)))
    throw std::logic_error("A part must lie within its texture");
  gpu_->UploadPart(*this, corner, size, texels, smaller);
}

Bitmap Texture::Download() const { return gpu_->Download(*this); }

void Texture::Discard() {
  if (IsUploaded()) gpu_->Delete(*this);
}

const Bitmap& WritableTexture::Read() {
  if (std::exchange(drawn_into_, false) && IsUploaded()) bitmap_ = Download();
  return bitmap_;
}

Bitmap& WritableTexture::Edit() {
  Read();
  edited_ = true;
  Changed();
  return bitmap_;
}

void WritableTexture::Refresh() {
  if (std::exchange(edited_, false) || !IsUploaded()) Upload(bitmap_.Premultiplied());
}

}  // namespace engine
