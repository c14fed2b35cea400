#pragma once

#include <future>
#include <memory>

#include "engine/content/asset.h"
#include "engine/core/memory.h"
#include "engine/render/sheet/sheet.h"
#include "engine/render/texture.h"

namespace engine {

class PageHost;

/// One page of a baked drawing, top row first. Its texels are on disk, on their way, or in the graphics device.
///
/// The shared pages that a scene prepares together are laid side by side on a few large textures when the first of
/// them is drawn, so that pictures of different drawings can be drawn in one call. A page that is used unprepared
/// gets a texture to itself.
class AtlasPage final : public Texture, public Asset, public std::enable_shared_from_this<AtlasPage> {
 public:
  AtlasPage(std::filesystem::path file, const sheet::Page& page);

  void Prepare() override;
  void Release() override;
  Bitmap Copy() override;
  Texture& ReadFrom(Box& uv) override;

 private:
  friend class PageHost;
  friend class DecodingLine;

  /// Lays out all that wait, with `asking`, on as few hosts as they fit.
  static void LayOutWaiting(AtlasPage& asking);
  struct Decoded {
    LargeBlock<std::uint32_t> texels;
    std::vector<sheet::Texels> smaller;  ///< levels, if made
  };

  /// The smaller levels of a shared page are made there too, as its host sends them.
  void StartDecoding();
  /// A damaged page is logged once, and is clear.
  Decoded TakeDecoded();
  void Expect() override;
  void Refresh() override;

  std::filesystem::path file_;
  sheet::Page page_;
  std::future<Decoded> decoding_;
  std::shared_ptr<PageHost> host_;  ///< while it lies on one
  Pixels corner_{0, 0};             ///< of its texels on the host
};

}  // namespace engine
