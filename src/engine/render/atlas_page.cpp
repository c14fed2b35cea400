#include "engine/render/atlas_page.h"

#include "engine/core/log.h"
#include "engine/render/graphics.h"

namespace engine {

AtlasPage::AtlasPage(std::filesystem::path file, const sheet::Page& page)
    : Texture(page.size), file_(std::move(file)), page_(page) {}

void AtlasPage::Prepare() {
  if (!HasGraphics() || IsUploaded() || decoding_.valid()) return;
  decoding_ = std::async(std::launch::async, [file = file_, page = page_] { return sheet::ReadPage(file, page); });
}

void AtlasPage::Release() {
  decoding_ = {};
  Discard();
}

Bitmap AtlasPage::Copy() { return Bitmap::FromPremultiplied(Size(), sheet::ReadPage(file_, page_)); }

void AtlasPage::Refresh() {
  if (IsUploaded()) return;
  try {
    Upload(decoding_.valid() ? decoding_.get() : sheet::ReadPage(file_, page_));
  } catch (const std::runtime_error& error) {
    log::Fault("{}", error.what());
    Upload(sheet::Texels(static_cast<std::size_t>(Size().x * Size().y)));
  }
}

}  // namespace engine
