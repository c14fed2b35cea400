#include "engine/render/texture.h"

#include <stdexcept>
#include <utility>

#include "engine/render/gpu.h"

namespace engine {

Texture::~Texture() { Discard(); }

bool Texture::IsUploaded() const { return gpu_ && name_ != 0; }

void Texture::Upload(std::span<const std::uint32_t> texels) {
  if (!texels.empty() && std::ssize(texels) != size_.x * size_.y)
    throw std::logic_error("A texture cannot change its size");
  gpu_->Upload(*this, texels);
}

void Texture::UploadPart(Pixels corner, Pixels size, std::span<const std::uint32_t> texels) {
  if (std::ssize(texels) != size.x * size.y || glm::any(glm::lessThan(corner, Pixels{0, 0})) ||
      glm::any(glm::greaterThan(corner + size, size_)))
    throw std::logic_error("A part must lie within its texture");
  gpu_->UploadPart(*this, corner, size, texels);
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
  return bitmap_;
}

void WritableTexture::Refresh() {
  if (std::exchange(edited_, false) || !IsUploaded()) Upload(bitmap_.Premultiplied());
}

}  // namespace engine
