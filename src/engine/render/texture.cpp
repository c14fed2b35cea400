#include "engine/render/texture.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <utility>

#include "engine/render/gpu.h"
#include "engine/render/sheet/sheet.h"

namespace engine {
namespace {

/// The next smaller level of premultiplied texels: each is the mean of the two by two that it covers, the edge
/// repeated where a side is odd.
std::vector<std::uint32_t> Halved(std::span<const std::uint32_t> texels, Pixels size, Pixels half) {
  std::vector<std::uint32_t> smaller(static_cast<std::size_t>(half.x * half.y));
  const auto at = [&](int x, int y) { return texels[static_cast<std::size_t>(y * size.x + x)]; };
  for (int y = 0; y < half.y; ++y) {
    const int y0 = std::min(2 * y, size.y - 1), y1 = std::min(2 * y + 1, size.y - 1);
    for (int x = 0; x < half.x; ++x) {
      const int x0 = std::min(2 * x, size.x - 1), x1 = std::min(2 * x + 1, size.x - 1);
      // Red and blue, then green and alpha, are summed side by side, each in 16 bits of its own.
      constexpr std::uint32_t kLow = 0x00FF00FF, kRounding = 0x00020002;
      const std::uint32_t four[] = {at(x0, y0), at(x1, y0), at(x0, y1), at(x1, y1)};
      std::uint32_t even = kRounding, odd = kRounding;
      for (const std::uint32_t texel : four) {
        even += texel & kLow;
        odd += (texel >> 8) & kLow;
      }
      smaller[static_cast<std::size_t>(y * half.x + x)] = ((even >> 2) & kLow) | (((odd >> 2) & kLow) << 8);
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
