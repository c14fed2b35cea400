/*
 * Shows the download of a newly chosen language on the language button. `Init` finds the image and
 * text to draw on, `OnFirstFrame` subscribes to changes of the target language, and each change
 * restarts the display, which the base class then fills frame by frame until `OnDone` restores the
 * button.
 */
#include "services/bundles/language_bundle_progress.h"

#include "framework/localization/localization_manager.h"
#include "services/bundles/localization_bundles.h"

namespace Qor::AssetBundles {
namespace {

constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void LanguageBundleProgress::Init() {
  BundleLoadingProgress::Init();
  langButton = Get<Localization::LangButton>();
  for (const engine::Ref<engine::Object>& child : GetObject().Children()) {
    // References set beforehand win; otherwise the first child with a fitting component supplies
    // it.
    if (!progress) progress = child->GetInChildren<engine::ui::Image>();
    if (!percent) percent = child->GetInChildren<engine::ui::Text>();
  }
  progress->SetEnabled(false);
}

void LanguageBundleProgress::OnFirstFrame() {
  // With another kind of storage the cast gives null, nothing is subscribed and the image stays
  // hidden.
  if (const auto storage = std::dynamic_pointer_cast<LocalizationBundles>(LocalizationManager::storage())) {
    storage->OnTargetChanged += {this, &LanguageBundleProgress::OnTargetChanged};
  }
}

void LanguageBundleProgress::OnTargetChanged(Languages::Language target) {
  langButton->GetButtonImage()->color = kGrey;
  progress->picture = langButton->GetLangSprite(target);
  progress->SetFillAmount(0);
  progress->SetEnabled(true);
  lastValue = kNotShown;  // a language that needs no download must still come to `OnDone`
  SetEnabled(true);
}

void LanguageBundleProgress::OnDone() {
  if (lastValue != 1) return;  // the next download has begun
  langButton->GetButtonImage()->color = engine::kWhite;
  progress->picture = nullptr;
  progress->SetEnabled(false);
}

}  // namespace Qor::AssetBundles
