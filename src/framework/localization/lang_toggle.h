#pragma once

#include "engine/scene/component.h"
#include "framework/core/language.h"

namespace Qor::Localization {

/// Makes the toggle of its object the choice of one language. It hides if that is not available.
class LangToggle final : public engine::Component {
 public:
  static void Describe(engine::Fields<LangToggle>& fields);

  Languages::Language lang = Languages::Language::None;

 private:
  void OnWake() override;
  void OnValueChanged(bool enabled);
};

}  // namespace Qor::Localization
