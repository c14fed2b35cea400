#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/audio/clip.h"
#include "engine/core/run.h"
#include "engine/scene/component.h"
#include "framework/localization/localization_manager.h"

/// A scene's own table of clips, loaded one by one, beside that of the `LocalizationManager`.
class LanguageAudio final : public engine::Component {
 public:
  /// The last to wake. Any number may live at once, so it is no singleton's own.
  static inline engine::PerRun<engine::Ref<LanguageAudio>> Instance;

  static void Describe(engine::Fields<LanguageAudio>& fields);
  static std::string GetPath(std::string_view root, std::string_view name, std::string_view folder);

  /// Starts afresh, with no clips.
  void Init();
  void ReleaseLanguageSounds() { language_sounds.clear(); }
  void LoadSoundByName(const std::string& name, bool multilanguage = true, std::string_view folder = {});
  /// The current language's clip comes first, whatever the switch says. Empty when neither has been loaded.
  engine::Clip GetSoundByName(const std::string& name, bool multilanguage = true) const;

 private:
  using Clips = std::map<std::string, engine::Clip>;

  void OnWake() override { *Instance = this; }

  Clips nonlanguage_sounds;
  Clips language_sounds;
  bool debug = true;
  std::string multilanguage_path = "Sounds/MultiLanguage/";
  std::string nonlanguage_path = "Sounds/NonLanguage/";
};

namespace Qor::Audio {

class LanguageAudio {
 public:
  static engine::Clip GetSoundByName(std::string_view name, bool /*multilanguage*/ = true) {
    return LocalizationManager::GetSound(name);
  }
};

}  // namespace Qor::Audio
