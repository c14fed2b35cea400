#pragma once

#include <string_view>

/// Checks of the content, each for one file, that throw when a language lacks what another has.
namespace Qor::Localization {

/// Each key is there once, has a text, and is in the files of all available languages.
void CheckTextFile(std::string_view name);
/// A voice has been recorded in all available languages.
void CheckVoice(std::string_view name);
/// Every `text_key` in a scene or template has a text.
void CheckLabels(std::string_view name);

}  // namespace Qor::Localization
