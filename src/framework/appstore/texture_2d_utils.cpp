/*
 * Decodes pictures from bytes or files and keeps icons on disk under an alias. Loading an icon
 * goes from alias to path to bytes to texture, and a failure at any step comes out as an empty
 * result.
 */
#include "framework/appstore/texture_2d_utils.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "framework/core/const_settings.h"
#include "framework/core/utils.h"

namespace Qor {
namespace {

// The overload with an error code does not throw; a path that cannot be examined counts as absent.
bool Exists(const std::filesystem::path& path) {
  std::error_code unused;
  return std::filesystem::exists(path, unused);
}

}  // namespace

Texture2DUtils::Texture Texture2DUtils::Create(std::string_view bytes) {
  auto bitmap = engine::Bitmap::Decode(bytes);
  return bitmap ? std::make_shared<engine::WritableTexture>(std::move(*bitmap)) : nullptr;
}

Texture2DUtils::Texture Texture2DUtils::TryLoad(const std::filesystem::path& path) {
  if (const auto bytes = engine::ReadFile(path)) return Create(*bytes);
  // A missing file is an ordinary miss and stays silent; only one that is there but unreadable is
  // logged.
  if (Exists(path)) Utils::LogException(std::runtime_error("cannot read " + path.string()), "Read texture");
  return nullptr;
}

engine::Picture Texture2DUtils::TryLoadSprite(const std::filesystem::path& path) {
  // Checked first so that a plain miss does not reach the error and the removal below.
  if (!Exists(path)) return {};
  if (const Texture texture = TryLoad(path)) return engine::Picture(texture);
  engine::log::Error("Can't read content at {}", path.string());
  TryCall("Delete corrupted cache", [&] { std::filesystem::remove(path); });
  return {};
}

void Texture2DUtils::CacheLikeIconFor(std::string_view alias, engine::Texture& icon) {
  const auto path = ConstSettings::GetStorageIconPath(alias);
  // An alias without a path is not cached.
  if (!path) return;
  if (const auto error = engine::WriteFileAtomically(*path, EncodeToPNG(icon))) {
    Utils::LogException(std::system_error(error), "Save Icon.");
  }
}

engine::Picture Texture2DUtils::TryLoadIconFor(std::string_view alias) {
  const auto path = ConstSettings::GetStorageIconPath(alias);
  return path ? TryLoadSprite(*path) : engine::Picture{};
}

}  // namespace Qor
