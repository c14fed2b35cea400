#pragma once

#include "engine/scene/component.h"
#include "framework/core/language.h"

namespace Qor::Localization {

/// Base of what shows something in the current language: it is refreshed when enabled, and at each change while it is.
class LocalizedView : public engine::Component {
 protected:
  virtual void Refresh(Languages::Language lang) = 0;

  void OnEnable() override;
};

}  // namespace Qor::Localization
