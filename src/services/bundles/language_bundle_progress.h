#pragma once

#include "framework/localization/lang_button.h"
#include "services/bundles/bundle_behaviour.h"

namespace Qor::AssetBundles {

/// On the language button: while a language downloads, its flag fills in over the greyed old one.
class LanguageBundleProgress final : public BundleLoadingProgress {
 private:
  void Init() override;
  void OnFirstFrame() override;
  void OnDone() override;
  void OnTargetChanged(Languages::Language target);

  engine::Ref<Localization::LangButton> langButton;
};

}  // namespace Qor::AssetBundles
