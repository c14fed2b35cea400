#pragma once

#include "engine/ui/toggle.h"
#include "framework/localization/localized_view.h"

namespace Qor::Localization {

/// Makes the toggle of its object the choice of one language. It hides if that is not available.
class LangToggle final : public LocalizedView {
 public:
  static void Describe(engine::Fields<LangToggle>& fields);

  Languages::Language lang = Languages::Language::None;

 private:
  void OnWake() override;
  void Refresh(Languages::Language current) override { toggle->SetOn(lang == current); }
  void OnValueChanged(bool enabled);

  engine::Ref<engine::ui::Toggle> toggle;
};

}  // namespace Qor::Localization
