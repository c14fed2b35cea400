#pragma once

#include <string>
#include <string_view>

#include "engine/core/enum.h"

namespace engine {

/// The numbers are stored in preferences and must not change.
ENGINE_ENUM(SystemLanguage, int, Arabic = 1, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
            English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian,
            Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian,
            SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
            ChineseTraditional, Unknown);

/// From a code like "ru" or "zh-tw".
SystemLanguage SystemLanguageOf(std::string_view code);

/// Also knows a few that have no number: "hi" is "Hindi". Empty for the rest.
std::string LanguageNameInEnglish(std::string_view code);

/// "ru_RU.UTF-8" gives "ru-ru"; the locales "C" and "POSIX" give nothing.
std::string LanguageCodeOfLocale(std::string_view locale);

}  // namespace engine
