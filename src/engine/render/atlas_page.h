#pragma once

#include <future>

#include "engine/content/asset.h"
#include "engine/render/sheet/sheet.h"
#include "engine/render/texture.h"

namespace engine {

/// One page of a baked drawing, top row first. Its texels are on disk, on their way, or in the graphics device.
class AtlasPage final : public Texture, public Asset {
 public:
  AtlasPage(std::filesystem::path file, const sheet::Page& page);

  void Prepare() override;
  void Release() override;
  Bitmap Copy() override;

 private:
  /// A damaged page is logged once, and is clear.
  void Refresh() override;

  std::filesystem::path file_;
  sheet::Page page_;
  std::future<sheet::Texels> decoding_;
};

}  // namespace engine
