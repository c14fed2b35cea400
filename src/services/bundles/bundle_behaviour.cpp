/*
 * Lets scene objects show a content pack's loading progress, take a picture out of a pack, or ask
 * for newer packs. `OnWake` is the common gate: it runs `Init`, where the first two look up their
 * pack, only while packs are allowed. The later callbacks rely on that lookup having been made.
 */
#include "services/bundles/bundle_behaviour.h"

#include "framework/core/next_frame_call.h"
#include "framework/core/qor_settings.h"
#include "framework/localization/localization_manager.h"
#include "services/bundles/bundles_manager.h"

namespace Qor::AssetBundles {

void BundleBehaviour::OnWake() {
  if (QorSettings::AllowedAssetBundles()) return Init();
  SetEnabled(false);
  Remove();
}

void BundleLoadingProgress::Describe(engine::Fields<BundleLoadingProgress>& fields) {
  fields.Add("bundle", &BundleLoadingProgress::bundle);
  fields.Add("progress", &BundleLoadingProgress::progress);
  fields.Add("percent", &BundleLoadingProgress::percent);
}

void BundleLoadingProgress::Init() { managedBundle = BundlesManager::GetBundle(bundle); }

void BundleLoadingProgress::OnFrame() {
  const float value = managedBundle->progress();
  // `lastValue` starts at -1, below any real progress, so that the first frame is drawn even when
  // the pack stands at 0.
  if (value == lastValue) return;
  lastValue = value;
  if (progress) progress->SetFillAmount(value);
  // The percentage is cut, not rounded: 0.256 gives 25%, and a full pack shows a blank.
  if (percent) percent->text = value == 1 ? " " : fmt::format("{}%", static_cast<int>(value * 100));
  if (value == 1) NextFrameCall::Add({this, &BundleLoadingProgress::OnDone});
}

void ImageFromBundle::Describe(engine::Fields<ImageFromBundle>& fields) {
  fields.Add("sprite_name", &ImageFromBundle::sprite_name);
  fields.Add("bundle", &ImageFromBundle::bundle);
}

void ImageFromBundle::Init() { managedBundle = BundlesManager::GetBundle(bundle); }

void ImageFromBundle::OnEnable() {
  Refresh();
  if (managedBundle->localized)
    Listen(LocalizationManager::OnLanguageLoaded(), {this, &ImageFromBundle::OnLanguageLoaded});
}

void ImageFromBundle::Refresh() {
  if (engine::Picture sprite; managedBundle->TryLoadAsset(sprite_name, sprite)) {
    Get<engine::ui::Image>()->picture = sprite;
  }
}

void UpdateAssetBundlesButton::OnPointerClick(const engine::ui::Pointer&) {
  // The flag is cleared as it is read, so a second click does not start another update.
  if (std::exchange(valid, false)) BundlesManager::UpdateAndReloadAllBundles();
}

}  // namespace Qor::AssetBundles
