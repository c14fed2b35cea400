#pragma once

#include <filesystem>

#include "engine/core/callback.h"
#include "framework/core/path_info.h"
#include "framework/localization/localization_text.h"
#include "framework/scenes/loadable_object.h"

namespace Qor::Localization {

/// Fetches one language's texts: from the resources, or from the web once for each version of the app.
class LoadableLangText final : public LoadableObject {
 public:
  using Table = std::shared_ptr<LocalizationText>;
  /// The table, whether it loaded, and its language.
  using LoadResult = engine::Callback<Table, bool, Languages::Language>;

  static constexpr std::string_view cacheFolder = "/CachedText/";

  /// With a format that cannot be read, it logs an error and never calls back.
  LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone, Languages::Language targetLang);

  /// A text has no size, so the bar cycles once a second.
  float progress() const override;

  /// Empty when the folder cannot be made.
  static std::filesystem::path GetCachePath(std::string_view url);

 private:
  engine::Routine GetInstruction() override;

  bool LoadFromResources();
  bool LoadFromCache(const std::filesystem::path& cachedPath);
  /// Null when it does not parse, which is logged under `heading`.
  Table Parse(std::string_view content, std::string_view heading) const;

  TextFormat format = TextFormat::none;
  Languages::Language targetLang = Languages::Language::None;
  LoadResult onDone;
};

}  // namespace Qor::Localization
