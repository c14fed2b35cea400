#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/language.h"
#include "framework/core/safe_event.h"

/// Which languages there are to choose from, and which one to start in.
namespace Languages {

/// The preference that holds the player's choice.
inline constexpr std::string_view settings_lang_pref = "CurrentLanguage";

const std::vector<Language>& available_languages();
bool IsAvailable(Language language);
/// English, unless that is not among the available ones.
Language GetMainLanguage();

/// The saved choice, or else the device's language. Without `checkAvailable` that may be any, even one with no name.
Language DetectLanguage(bool checkAvailable);
Language GetOSLanguage();
/// The same, and logs it.
Language GetSystemLanguage();
/// Russian stands in for four of its neighbours.
Language GetOverrideLanguage(Language language);
/// Catalan becomes Spanish, and the device's two kinds of Chinese become one.
Language FinlterNotSupported(Language language);
/// Goes by the device's language.
bool IsMuslim();

Language GetLanguage();
std::string GetLanguageName();
void SetLanguage(Language language);
/// Does nothing unless it is exactly the name of an available one.
void SetLanguageByName(std::string_view name);
/// Goes round the available ones.
Language GetNextLanguage();

void SaveSetting(Language language);

Qor::SafeEvent<Language>& OnLangChange();

}  // namespace Languages
