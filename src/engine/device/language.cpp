/*
 * Turns what the system calls its locale into a short code, and such a code into an English name
 * or a stored number. One table serves both lookups: the number is found by parsing the table's
 * name as an enumerator, so the names must be spelled exactly like those of SystemLanguage.
 */
#include "engine/device/language.h"

#include <algorithm>
#include <utility>

#include "engine/core/text.h"

namespace engine {
namespace {

/// The first that fits wins, so a code with a region stands before the bare one.
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"ar", "Arabic"},
    {"eu", "Basque"},
    {"be", "Belarusian"},
    {"bg", "Bulgarian"},
    {"ca", "Catalan"},
    {"cs", "Czech"},
    {"da", "Danish"},
    {"nl", "Dutch"},
    {"en", "English"},
    {"et", "Estonian"},
    {"fo", "Faroese"},
    {"fi", "Finnish"},
    {"fr", "French"},
    {"de", "German"},
    {"el", "Greek"},
    {"he", "Hebrew"},
    {"hu", "Hungarian"},
    {"is", "Icelandic"},
    {"id", "Indonesian"},
    {"it", "Italian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"lv", "Latvian"},
    {"lt", "Lithuanian"},
    {"no", "Norwegian"},
    {"nb", "Norwegian"},
    {"nn", "Norwegian"},
    {"pl", "Polish"},
    {"pt", "Portuguese"},
    {"ro", "Romanian"},
    {"ru", "Russian"},
    {"sr", "SerboCroatian"},
    {"hr", "SerboCroatian"},
    {"sk", "Slovak"},
    {"sl", "Slovenian"},
    {"es", "Spanish"},
    {"sv", "Swedish"},
    {"th", "Thai"},
    {"tr", "Turkish"},
    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
    {"hi", "Hindi"},
    {"fil", "Filipino"},
    {"kk", "Kazakh"},
    {"zh-cn", "ChineseSimplified"},
    {"zh-tw", "ChineseTraditional"},
    {"zh-hk", "ChineseTraditional"},
    {"zh", "Chinese"},
};

}  // namespace

// A name without an enumerator ends as Unknown, just like a code that is not in the table: "hi"
// gives "Hindi" and then Unknown.
SystemLanguage SystemLanguageOf(std::string_view code) {
  return ParseEnum<SystemLanguage>(LanguageNameInEnglish(code)).value_or(SystemLanguage::Unknown);
}

// Codes must already be in lower case with a hyphen, as LanguageCodeOfLocale makes them.
std::string LanguageNameInEnglish(std::string_view code) {
  for (const auto& [known, name] : kLanguages) {
    // The second test drops the region: "pt-br" is found as "pt", and "zh-sg" passes the three
    // regional entries and ends at "zh". Without a hyphen `find` gives npos, and the whole code is
    // compared.
    if (known == code || known == code.substr(0, code.find('-'))) return std::string(name);
  }
  return {};
}

// Encoding and modifier are cut off first, so "C.UTF-8" is also seen as "c" and gives nothing, and
// "sr_RS@latin" gives "sr-rs".
std::string LanguageCodeOfLocale(std::string_view locale) {
  std::string code = ToLower(locale.substr(0, locale.find_first_of(".@")));
  std::ranges::replace(code, '_', '-');
  return code == "c" || code == "posix" ? "" : code;
}

}  // namespace engine
