#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/localization/localized_view.h"

namespace Qor::Localization {

/// Shows the current language as a flag, in the image of its object, and as a caption in that language.
class LangButton final : public LocalizedView {
 public:
  using Language = Languages::Language;

  static void Describe(engine::Fields<LangButton>& fields);

  static std::string GetLangText(Language lang);
  /// Logs an error and is empty when there is no such flag.
  engine::Picture GetLangSprite(Language lang) const;
  engine::Ref<engine::ui::Image> GetButtonImage() const { return img; }
  void SetSprite(Language lang);

  /// Replaces all below `toggles_parrent` by a copy of `toggle_prefab` for each flag.
  void SpawnToggles();

 private:
  struct Icon {
    Language lang;
    engine::Picture flag;
  };

  void OnWake() override;
  void Refresh(Language lang) override { SetSprite(lang); }

  void ParseIcons();
  void SpawnToggle(const Icon& icon) const;

  std::vector<Icon> lang_icons;
  engine::Ref<engine::ui::Image> img;
  /// Each is named after its language.
  std::vector<engine::Picture> lang_array;
  /// Hidden when there is nothing to choose from.
  engine::Ref<engine::Object> parentSettings;
  engine::Ref<engine::Object> toggles_parrent;
  engine::Ref<engine::Object> toggle_prefab;
  engine::Ref<engine::ui::Text> language_text;
};

}  // namespace Qor::Localization
