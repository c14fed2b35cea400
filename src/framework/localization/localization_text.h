#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/language.h"

namespace Qor::Localization {

struct LocalTextData {
  std::string key;
  std::string text;
};

/// The texts of one language, from a file in either form:
///
///     {"data": [{"key": "play_btn", "text": "Play"}]}
///     <LocalizationText><data><String key="play_btn" text="Play"/></data></LocalizationText>
struct LocalizationText {
  /// Shown for a key that has no text.
  static constexpr std::string_view empty = "####";

  /// Null for a format that is neither JSON nor XML. Throws for content that is not in the format.
  static std::shared_ptr<LocalizationText> TryParse(std::string_view content, TextFormat format);

  /// The first entry with exactly that key, or null.
  const LocalTextData* Find(std::string_view key) const;
  /// A missing key gives `defVal`; if that is empty too, an error is logged.
  std::string Get(std::string_view key, std::string_view defVal) const;

  Languages::Language loaded_lang = Languages::Language::None;
  std::vector<LocalTextData> data;
};

}  // namespace Qor::Localization
