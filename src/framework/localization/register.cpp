/*
 * Makes the localization components, the start-up step and the content checks known to the
 * engine's registry.
 */
#include "framework/localization/register.h"

#include "framework/localization/lang_button.h"
#include "framework/localization/language_text_key.h"
#include "framework/localization/localization_resources.h"
#include "framework/localization/sliding_panel.h"
#include "framework/localization/translation_check.h"

namespace Qor {

using namespace Localization;

void RegisterLocalization(engine::Registry& registry) {
  registry.Add<LangButton, LangToggle, LanguageText, LanguageTextKey, SlidingPanel>();
  // `Init` is hooked to both moments; it keeps a storage that is already installed.
  registry.WhenSkippingStartUp(&InitLocalization::Init);
  registry.AfterFirstScene(&InitLocalization::Init);

  // `CheckTextFile` parses by the format in the settings, not by this extension.
  registry.AddFileKind(".json", &CheckTextFile);
  registry.AddFileKind(".xml", &CheckTextFile);
  registry.AddFileKind(".ogg", &CheckVoice);
  registry.AddFileKind(".yaml", &CheckLabels);
}

}  // namespace Qor
