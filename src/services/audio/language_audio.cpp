/*
 * Loads clips into two tables, one for the current language and one for all, and looks names up in
 * that order.
 */
#include "services/audio/language_audio.h"

#include "engine/core/log.h"

void LanguageAudio::Describe(engine::Fields<LanguageAudio>& fields) {
  fields.Add("debug", &LanguageAudio::debug);
  fields.Add("multilanguage_path", &LanguageAudio::multilanguage_path);
  fields.Add("nonlanguage_path", &LanguageAudio::nonlanguage_path);
}

// The root brings its own slash: "Sounds/NonLanguage/", "click" and "ui" give
// "Sounds/NonLanguage/ui/click".
std::string LanguageAudio::GetPath(std::string_view root, std::string_view name, std::string_view folder) {
  return fmt::format("{}{}{}{}", root, folder, folder.empty() ? "" : "/", name);
}

void LanguageAudio::Init() {
  nonlanguage_sounds.clear();
  language_sounds.clear();
}

// The language is read at loading, so clips must be loaded again after it changes. The name alone
// is the key, so the same name from another folder replaces the clip.
void LanguageAudio::LoadSoundByName(const std::string& name, bool multilanguage, std::string_view folder) {
  const std::string root = multilanguage ? multilanguage_path + Languages::GetLanguageName() + "/" : nonlanguage_path;
  const engine::Clip clip = engine::Clip::Load(GetPath(root, name, folder));
  (multilanguage ? language_sounds : nonlanguage_sounds)[name] = clip;
  if (debug) engine::log::Info("\t\t{} {}", name, bool{clip});
}

engine::Clip LanguageAudio::GetSoundByName(const std::string& name, bool) const {
  for (const Clips* clips : {&language_sounds, &nonlanguage_sounds}) {
    if (const auto found = clips->find(name); found != clips->end()) return found->second;
  }
  return {};
}
