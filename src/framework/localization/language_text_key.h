#pragma once

#include <string>

#include "framework/localization/localized_view.h"

namespace Qor::Localization {

/// Puts the text of a key into the `ui.Text` of its object.
class LanguageTextKey final : public LocalizedView {
 public:
  static void Describe(engine::Fields<LanguageTextKey>& fields);

  void Refresh(Languages::Language) override;

  std::string text_key;
  /// For a key without a text. When empty, it is what the label says at first.
  std::string defaultValue;
};

/// The older form, for a fixed set of keys.
/// No shipped scene places it.
class LanguageText final : public LocalizedView {
 public:
  ENGINE_MEMBER_ENUM(AliasNames, int, play_btn);

  static void Describe(engine::Fields<LanguageText>& fields);

  void Refresh(Languages::Language) override;

  AliasNames alias = AliasNames::play_btn;
};

}  // namespace Qor::Localization
