#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/core/language.h"

namespace Qor::Localization {

/// Base of what shows something in the current language: it is refreshed when enabled, and at each change while it is.
class LocalizedView : public engine::Component {
 protected:
  virtual void Refresh(Languages::Language lang) = 0;

  void OnEnable() override;
  void OnDisable() override;
};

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
class LanguageText final : public LocalizedView {
 public:
  ENGINE_MEMBER_ENUM(AliasNames, int, play_btn);

  static void Describe(engine::Fields<LanguageText>& fields);

  void Refresh(Languages::Language) override;

  AliasNames alias = AliasNames::play_btn;
};

}  // namespace Qor::Localization
