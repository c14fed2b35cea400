/*
 * Decides whether the rating dialog may come into a scene change, and follows it until it closes.
 * `CanBeShown` joins the module's limits, the base's rules and the subclass's hooks; `OnShow`
 * switches the dialog on and subscribes `OnCloseDialog`, which ends the offer. The hidden menu's
 * text comes from a separate offer, made just for that.
 */
#include "services/rateme/rata_me_base_offer.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/core/run.h"
#include "framework/core/utils.h"
#include "services/rateme/rate_me_module.h"

namespace RateMePlugin {
namespace {

engine::PerRun<std::unique_ptr<RataMeBaseOffer> (*)()> game_offer_maker;

}  // namespace

RataMeBaseOffer::Maker& RataMeBaseOffer::GameOfferMaker() { return *game_offer_maker; }

void RataMeBaseOffer::AddRateMeInfoToHiddenMenu(std::string& infoBuilder) {
  const Maker make = GameOfferMaker();
  // The maker is null until `UseGameOffer` has been called.
  infoBuilder += fmt::format("Rate Me {}\n", make ? make()->Summary() : "is <b>not defined!</b>");
}

std::string RataMeBaseOffer::Summary() const {
  if (IsEmpty()) return "is <b>disabled!</b>";
  std::string summary = "after: <b>";
  for (const std::string& scene : ScenesList()) summary += scene + " ";
  summary += "</b>scenes. ";
  const float interval = Interval({});
  // The largest float serves as a marker for no repeat, so it is compared exactly and never
  // printed as seconds.
  if (interval == std::numeric_limits<float>::max()) return summary + "<b>Once per session</b>";
  return summary + fmt::format("With interval: <b>{}</b> sec", interval);
}

bool RataMeBaseOffer::IsEmpty() const {
  // The editor is let through although it is not a mobile device.
  return (!engine::Device::Current().IsMobile() && !Qor::Utils::isEditor()) || SceneOfferBase::IsEmpty();
}

bool RataMeBaseOffer::CanBeShown(const std::string& current_scene) const {
  if (!RateMeModule::IsValidEvaluation()) {
    engine::log::Warning("Rate me dialogue display limits exceeded. Clear Player prefs to reset limits.");
    return false;
  }
  return SceneOfferBase::CanBeShown(current_scene) && ExtraConditions(current_scene, target_scene()) &&
         IsCanBeShown(current_scene);
}

Qor::OfferReply RataMeBaseOffer::OnShow(const std::string& current_scene) {
  // A refusal must return before the subscription below, or a listener would be left for a dialog
  // that never opened.
  if (!RateMeModule::SetDialogueState(DialogState::ShowWithScene)) return Qor::OfferReply::Skipped;
  RateMeModule::OnCloseDialogue() += {this, &RataMeBaseOffer::OnCloseDialog};
  OnShowDialog(current_scene, target_scene());
  return SceneOfferBase::OnShow(current_scene);
}

void RataMeBaseOffer::OnCloseDialog(bool) {
  // Every showing subscribes anew, so without this a second one would call `OnComplete` twice on
  // closing.
  RateMeModule::OnCloseDialogue() -= {this, &RataMeBaseOffer::OnCloseDialog};
  OnComplete();
}

}  // namespace RateMePlugin
