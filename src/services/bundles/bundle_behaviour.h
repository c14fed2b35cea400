#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "framework/core/language.h"

namespace Qor::AssetBundles {

class ManagedBundle;

/// Base of the components that deal with content packs. It removes itself while those are off.
class BundleBehaviour : public engine::Component {
 protected:
  virtual void Init() = 0;

 private:
  void OnWake() final;
};

/// Shows how far a pack has loaded, as a filling image and in percent.
class BundleLoadingProgress : public BundleBehaviour {
 public:
  static void Describe(engine::Fields<BundleLoadingProgress>& fields);

 protected:
  static constexpr float kNotShown = -1;

  void Init() override;
  /// In the frame after it has shown 100%.
  virtual void OnDone() {}

  /// Its place in the settings.
  int bundle = 0;
  engine::Ref<engine::ui::Image> progress;
  engine::Ref<engine::ui::Text> percent;
  float lastValue = kNotShown;

 private:
  void OnFrame() override;

  engine::Ref<ManagedBundle> managedBundle;
};

/// Puts a picture from a pack into the image of its object, if the pack is loaded and has it.
/// No shipped scene places it.
class ImageFromBundle final : public BundleBehaviour {
 public:
  static void Describe(engine::Fields<ImageFromBundle>& fields);

  void Refresh();

 private:
  void Init() override;
  void OnEnable() override;
  void OnLanguageLoaded(Languages::Language) { Refresh(); }

  std::string sprite_name;
  int bundle = 0;
  engine::Ref<ManagedBundle> managedBundle;
};

/// The first click fetches the newest packs and reloads the scene.
/// No shipped scene places it.
class UpdateAssetBundlesButton final : public BundleBehaviour, public engine::ui::ClickTarget {
 private:
  void Init() override { valid = true; }
  void OnPointerClick(const engine::ui::Pointer&) override;

  bool valid = false;
};

}  // namespace Qor::AssetBundles
