#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/picture.h"

namespace Qor {

/// Pictures that come as PNG or JPEG files, like the icons of other apps. What cannot be had is answered as empty.
class Texture2DUtils {
 public:
  using Texture = std::shared_ptr<engine::WritableTexture>;

  static Texture Create(std::string_view bytes);
  static Texture TryLoad(const std::filesystem::path& path);
  /// Deletes a file that is no picture.
  static engine::Picture TryLoadSprite(const std::filesystem::path& path);

  static std::string EncodeToPNG(engine::Texture& texture) { return texture.Copy().EncodePng(); }
  static std::string EncodeToJPG(engine::Texture& texture) { return texture.Copy().EncodeJpeg(); }

  static void CacheLikeIconFor(std::string_view alias, engine::Texture& icon);
  static engine::Picture TryLoadIconFor(std::string_view alias);
};

}  // namespace Qor
