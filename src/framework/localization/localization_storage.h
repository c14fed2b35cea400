#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/audio/clip.h"
#include "framework/localization/languages.h"

namespace Qor::Localization {

/// Makes a language ready. A subclass knows where the clips come from.
class LocalizationStorage : public engine::Tracked {
 public:
  using Language = Languages::Language;
  /// By lower-case name.
  using Sounds = std::unordered_map<std::string, engine::Clip>;

  static SafeEvent<Language>& OnLanguageLoaded();

  /// The language to start in.
  virtual void InitLanguage() = 0;
  virtual void InitLanguage(Language required_lang) = 0;
  /// The detected one until a language is ready.
  virtual Language GetLoadedLang() const;
  virtual bool IsLanguageReady() const { return loaded_lang != Language::None; }

  virtual bool TryGetSoundLang(std::string_view name, engine::Clip& clip) const;
  /// While there are no such clips at all, every name is found, as no clip.
  virtual bool TryGetSoundNonLang(std::string_view name, engine::Clip& clip) const;
  /// A name that is taken is logged, and keeps its clip.
  static void AddSound(const engine::Clip& clip, Sounds& table);

  Sounds language_sounds;
  Sounds nonlanguage_sounds;

 protected:
  /// For when its clips are in the table: asks for its texts and announces it.
  void SetReadyLanguage(Language lang, bool save);

  Language loaded_lang = Language::None;
};

}  // namespace Qor::Localization
