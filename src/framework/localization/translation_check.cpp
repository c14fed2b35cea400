/*
 * Compares the texts and voices of the available languages with one another, and the labels with
 * the loaded table, throwing `ContentError` for what is missing. Text and voice checks look in one
 * direction, from the file at hand to the other languages. A key or voice that only another
 * language has is found when that language's own file is checked.
 */
#include "framework/localization/translation_check.h"

#include <fmt/ranges.h>

#include "engine/content/content.h"
#include "framework/core/qor_settings.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/localization_resources.h"

namespace Qor::Localization {
namespace {

using namespace engine;
using Languages::Language;

std::string TextResource(Language lang) { return QorSettings::settings().localized_text_path.PathResource(lang); }

LocalizationText ReadTexts(Language lang) {
  const TextFormat format = QorSettings::settings().locale_text_format;
  const std::string_view extension = LocalizationManager::FileExtension(format);
  try {
    const auto file = content::Resource(TextResource(lang), extension);
    // Thrown inside the `try`, so that the handler below puts the full path in front of it.
    if (!file) throw ContentError("no such file");
    // `TryParse` gives null for a format that is neither JSON nor XML, so callers must rule that
    // out first, as `CheckTextFile` does.
    return *LocalizationText::TryParse(*file, format);
  } catch (const std::exception& error) {
    throw ContentError(fmt::format("{}{}{}: {}", content::kResources, TextResource(lang), extension, error.what()));
  }
}

void CheckTexts(Language lang, std::string_view name) {
  const LocalizationText texts = ReadTexts(lang);
  std::vector<std::string> faults;
  for (const LocalTextData& entry : texts.data) {
    // `Find` gives the first entry with a key, so a later one has another address. With "play_btn"
    // at positions 0 and 4, the entry at 4 is reported.
    if (texts.Find(entry.key) != &entry) faults.push_back(fmt::format("\"{}\" is there twice", entry.key));
    if (entry.text.empty()) faults.push_back(fmt::format("\"{}\" has no text", entry.key));
  }
  // This includes `lang` itself, which adds no faults, since its own keys are all found.
  for (const Language other : Languages::available_languages()) {
    const LocalizationText translation = ReadTexts(other);
    for (const LocalTextData& entry : texts.data) {
      if (!translation.Find(entry.key))
        faults.push_back(fmt::format("\"{}\" is missing in {}", entry.key, NameOf(other)));
    }
  }
  // Faults are gathered up to here, so that one run names them all.
  if (!faults.empty()) throw ContentError(fmt::format("{}: {}", name, fmt::join(faults, "; ")));
}

std::string VoiceFolder(Language lang) {
  // The closing slash keeps a folder from matching another whose name merely begins the same way.
  return fmt::format("{}{}{}/", content::kResources, LocalizationResources::multilanguage_path, NameOf(lang));
}

void CheckLabelsIn(const Node& node, const LocalizationText& texts) {
  if (node.Key() == "text_key" && !texts.Find(node.Text())) {
    node.Fail("no text \"{}\"; add it to {} and its translations", node.Text(), TextResource(texts.loaded_lang));
  }
  // Maps and lists are followed to any depth, so nested labels are checked too; a plain value ends
  // the descent.
  if (!node.IsMap() && !node.IsList()) return;
  for (const Node& child : node.IsMap() ? node.Entries() : node.Items()) CheckLabelsIn(child, texts);
}

}  // namespace

void CheckTextFile(std::string_view name) {
  if (LocalizationManager::FileExtension(QorSettings::settings().locale_text_format).empty()) return;
  for (const Language lang : Languages::available_languages()) {
    // The name is compared without an extension. Other files of the same kind match no language
    // and pass.
    if (name == std::string(content::kResources) + TextResource(lang)) CheckTexts(lang, name);
  }
}

void CheckVoice(std::string_view name) {
  for (const Language lang : Languages::available_languages()) {
    const std::string folder = VoiceFolder(lang);
    if (!name.starts_with(folder)) continue;
    for (const Language other : Languages::available_languages()) {
      // A voice "hello" in the English folder is looked for as "hello.ogg" in each language's
      // folder; a subfolder stays part of the name. The first gap throws.
      if (content::Find(fmt::format("{}{}.ogg", VoiceFolder(other), name.substr(folder.size())))) continue;
      throw ContentError(fmt::format("{}: is missing in {}; run `make sounds`", name, NameOf(other)));
    }
  }
}

void CheckLabels(std::string_view name) {
  // Holding the shared pointer keeps the table alive during the check. With no table loaded,
  // labels go unchecked.
  const auto texts = LocalizationManager::localization_text();
  if (!texts) return;
  const Node* root = nullptr;
  try {
    root = &content::Yaml(fmt::format("{}.yaml", name));
  } catch (const ContentError&) {
    return;  // the file's own check reports it
  }
  CheckLabelsIn(*root, *texts);
}

}  // namespace Qor::Localization
