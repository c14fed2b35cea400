#pragma once

#include <cstdint>

#include "engine/core/enum.h"

namespace Languages {

/// The numbers are stored in the preferences.
ENGINE_ENUM(Language, int, None, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English,
            Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian,
            Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian,
            Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, Hindi = 50, Filipino, Kazakh,
            Taiwanese);

/// Its place among the languages whose content comes with the app, or -1.
int IndexOfLocalStorage(Language language);
inline bool IsLocalStorage(Language language) { return IndexOfLocalStorage(language) >= 0; }

}  // namespace Languages

namespace Qor {

ENGINE_ENUM(TextFormat, std::uint8_t, none, JsonSingleRoot, XmlSingleRoot, Obsolete, JsonSeveralRoot, XmlSeveralRoot);

inline bool IsJson(TextFormat f) { return f == TextFormat::JsonSingleRoot || f == TextFormat::JsonSeveralRoot; }
inline bool IsXml(TextFormat f) { return f == TextFormat::XmlSingleRoot || f == TextFormat::XmlSeveralRoot; }

}  // namespace Qor
