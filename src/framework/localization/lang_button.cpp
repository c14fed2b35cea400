/*
 * Turns a list of flag pictures into a lookup from language to flag, and uses it both for the
 * button's own face and for a row of language toggles. `ParseIcons` fills `lang_icons` from the
 * names of the pictures. `SetSprite` reads it when the language changes, and `SpawnToggles` makes
 * one toggle for each entry. `OnWake` has to come before `SetSprite`, which writes through `img`.
 */
#include "framework/localization/lang_button.h"

#include <algorithm>

#include "engine/scene/templates.h"
#include "engine/ui/toggle.h"
#include "framework/core/qor_debug.h"
#include "framework/core/utils.h"
#include "framework/localization/lang_toggle.h"
#include "framework/localization/languages.h"

namespace Qor::Localization {
namespace {

using namespace engine;
using Languages::Language;

constexpr std::pair<Language, std::string_view> kCaptions[] = {
    {Language::Belarusian, "Мова: Беларуская"},
    {Language::Catalan, "Idioma: català"},
    {Language::Chinese, "语言中文"},
    {Language::Czech, "Jazyk: čeština"},
    {Language::Danish, "Sprog: dansk"},
    {Language::Dutch, "Taal: Nederlands"},
    {Language::Finnish, "Suomalainen"},
    {Language::French, "Langue: Française"},
    {Language::German, "Sprache: Deutsche"},
    {Language::Greek, "ελληνική γλώσσα"},
    {Language::Indonesian, "Bahasa: Indonesia"},
    {Language::Italian, "lingua italiana"},
    {Language::Japanese, "日本語"},
    {Language::Korean, "언어 한국어"},
    {Language::Norwegian, "Norsk språk"},
    {Language::Polish, "Język: Polski"},
    {Language::Portuguese, "Idioma: Portugues"},
    {Language::Romanian, "limba română"},
    {Language::Russian, "Язык: Русский"},
    {Language::Spanish, "Lengua: Española"},
    {Language::Turkish, "Dil Türkçe"},
    {Language::Ukrainian, "Мова: Українська"},
    {Language::Vietnamese, "Tiếng việt"},
    {Language::Hindi, "भाषा हिंदी"},
};

}  // namespace

void LangButton::Describe(Fields<LangButton>& fields) {
  fields.Add("lang_array", &LangButton::lang_array);
  fields.Add("parentSettings", &LangButton::parentSettings);
  fields.Add("toggles_parrent", &LangButton::toggles_parrent);
  fields.Add("toggle_prefab", &LangButton::toggle_prefab);
  fields.Add("language_text", &LangButton::language_text);
  fields.Operation("SpawnToggles", &LangButton::SpawnToggles);
}

void LangButton::OnWake() {
  // An empty list hides the settings too, not just a list of one.
  if (Languages::available_languages().size() <= 1 && parentSettings) parentSettings->SetActive(false);
  img = GetObject().GetOrAdd<ui::Image>();
  ParseIcons();
}

void LangButton::ParseIcons() {
  lang_icons.clear();
  for (const Picture& flag : lang_array) {
    if (!flag) continue;
    // `None` doubles as the answer for a name that is no language, so such a picture is reported
    // and left out.
    const Language lang = Utils::ToEnum(flag.Name(), Language::None);
    if (lang == Language::None) {
      QorDebugExtensions::Error(QorDebug::Localization, "Icon Key should be language name, but is: " + flag.Name());
    } else if (const auto known = std::ranges::find(lang_icons, lang, &Icon::lang); known != lang_icons.end()) {
      // The later picture wins but keeps the earlier place: French, German, French gives two
      // icons, French first, with the third picture.
      known->flag = flag;
    } else {
      lang_icons.push_back({lang, flag});
    }
  }
}

std::string LangButton::GetLangText(Language lang) {
  for (const auto& [language, caption] : kCaptions) {
    if (language == lang) return std::string(caption);
  }
  // A language missing from the table gets its enum name, as in "Language: English".
  return "Language: " + NameOf(lang);
}

Picture LangButton::GetLangSprite(Language lang) const {
  if (const auto icon = std::ranges::find(lang_icons, lang, &Icon::lang); icon != lang_icons.end()) return icon->flag;
  QorDebugExtensions::Error(QorDebug::Localization, "Language icon not found for name: " + NameOf(lang));
  return {};
}

void LangButton::SetSprite(Language lang) {
  // Without a flag the old picture stays, while the caption below still changes.
  if (const Picture flag = GetLangSprite(lang)) img->picture = flag;
  if (language_text) language_text->text = GetLangText(lang);
}

void LangButton::SpawnToggles() {
  if (!toggles_parrent || !toggle_prefab) return;
  // As an operation this can run before `OnWake`, when no icons have been parsed yet.
  if (lang_icons.empty()) ParseIcons();
  for (const Ref<Object>& child : toggles_parrent->Children()) child->Destroy();

  // A toggle that woke before it knew its language would hide itself.
  const bool was_on = toggles_parrent->IsSwitchedOn();
  toggles_parrent->SetActive(false);
  for (const Icon& icon : lang_icons) SpawnToggle(icon);
  // Puts back the earlier state instead of switching on, so a list that was hidden stays hidden.
  toggles_parrent->SetActive(was_on);
}

// Sets up one copy while its parent is off. A prefab without a `Toggle` still leaves a named copy,
// but with no flag, language or group.
void LangButton::SpawnToggle(const Icon& icon) const {
  Object& copy = *Instantiate(toggle_prefab, toggles_parrent);
  copy.SetName(NameOf(icon.lang));
  copy.SetLocalScale(1);
  const Ref<ui::Toggle> toggle = copy.Get<ui::Toggle>();
  if (!toggle) return;
  if (const auto face = toggle->Face().As<ui::Image>()) face->picture = icon.flag;
  // `LangToggle::OnWake` tests this value for availability, so it must be set before the parent
  // goes back on.
  if (const auto choice = copy.Get<LangToggle>()) choice->lang = icon.lang;
  if (const auto group = toggles_parrent->Get<ui::ToggleGroup>()) toggle->SetGroup(group);
}

}  // namespace Qor::Localization
