// The warning panel's ready-made notices. Their texts are here, since they must show when no language file has loaded.

#include "engine/device/device.h"
#include "framework/core/const_settings.h"
#include "framework/localization/languages.h"
#include "framework/ui/warning_panel.h"

namespace Qor {
namespace {

using Languages::Language;

// Every language but Russian gets the English text.
const char* RussianOrElse(const char* russian, const char* english) {
  return Languages::GetLanguage() == Language::Russian ? russian : english;
}

// Returns string literals, which live as long as the program. A language without a case gets the
// English text, so adding one elsewhere needs no change here.
const char* WaitText(Language language) {
  switch (language) {
    case Language::Arabic:
      return "ارجوك انتظر";
    case Language::Chinese:
      return "请耐心等待";
    case Language::French:
      return "S'il vous plaît, attendez";
    case Language::German:
      return "Warten Sie mal";
    case Language::Italian:
      return "Attendere prego";
    case Language::Polish:
      return "Proszę czekać";
    case Language::Portuguese:
      return "Por favor aguarde";
    case Language::Russian:
      return "Пожалуйста, подождите";
    case Language::Spanish:
      return "Por favor espera";
    default:
      return "Please wait";
  }
}

}  // namespace

WarningPanel::Panel WarningPanel::ShowWarningTryLater(bool layer_above_fade, bool isOrderedView) {
  // The current panel, if there is one, is returned as it is: its text stays, and the arguments
  // are not used.
  if (*current) return *current;
  return Show(RussianOrElse("Ой, что-то сломалось. Пожалуйста, повторите попытку позже.",
                            "Oh, something broken. Please try again later."),
              layer_above_fade, isOrderedView);
}

// Builds on Show and adds endless progress. The externalLink flag goes in the place where
// ShowWarningTryLater passes isOrderedView.
WarningPanel::Panel WarningPanel::ShowPleaseWait(bool layer_above_fade, bool externalLink) {
  return Show(WaitText(Languages::GetLanguage()), layer_above_fade, externalLink)
      ->SetEndlessProgress()
      ->OnFadeClick({}, true);
}

WarningPanel::Panel WarningPanel::ShowUpdateApplication() {
  const Panel notice = Show(RussianOrElse("Пожалуйста, обновите игру!", "Please update!"), true);
  notice->SetTitle(RussianOrElse("Вышло важное обновление!", "Update is available!"));
  // The handler is bound to the new panel, so OnAcceptUpdate acts on the one that was accepted.
  return notice->OnAccept({notice, &WarningPanel::OnAcceptUpdate}, false);
}

void WarningPanel::OnAcceptUpdate() {
  engine::Device& device = engine::Device::Current();
  // Android opens the market page and does not hide the panel here; other platforms only hide it.
  if (device.platform == engine::Platform::Android) {
    device.OpenLink(ConstSettings::GetApplicationMarketURL());
  } else {
    HideMessage();
  }
}

}  // namespace Qor
