/*
 * Decides whether an offer may step into a scene change, and puts the change back on course when
 * the offer is done. TryShow runs its checks, lets OnShow refuse, and then makes the offer's scene
 * the loader's target. OnComplete later stamps the time, from which the next TryShow measures its
 * delay, and hands over to SceneOfferExtension. SleeplessSceneBaseOffer uses the same hooks just
 * to set the sleep timeout, and its TryShow replies Skipped every time.
 */
#include "framework/scenes/scene_offer.h"

#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/device/device.h"
#include "engine/scene/scenes.h"
#include "framework/core/editor_bridge.h"
#include "framework/scenes/loader_log.h"
#include "framework/scenes/scene_loader_base.h"

namespace Qor::SceneManagement {

using namespace loader_log;

bool SceneOfferBase::IsEmpty() const { return IsInvalidScenesList(ScenesList()) || IsInvalidOfferScene(OfferScene()); }

bool SceneOfferBase::IsInvalidOfferScene(const std::string& name) const {
  return name.empty() || name == SceneLoaderBase::none_scene || !SceneExistInBuild(name);
}

bool SceneOfferBase::SceneExistInBuild(const std::string& name) const {
  if (engine::scenes::CanLoad(name)) return true;
  if (Utility::EditorBridge::isEditor()) {
    Error("{}: scene {} in build not found and offer logic is disabled.", engine::TypeName(typeid(*this)),
          OfferScene());
  }
  return false;
}

OfferReply SceneOfferBase::TryShow(const std::string& current_scene, const std::string& target_scene) {
  const std::string offer_scene = OfferScene();
  if (target_scene == offer_scene) {
    Error("You can't call transition to {}! You must configure offer handler in CustomSettings scripts.", offer_scene);
    return OfferReply::Skipped;
  }
  // Leaving the offer's own scene must not bring the offer up again. A reload of the current scene
  // counts as no change unless allowOnSameScene is set.
  if (current_scene == offer_scene || (!allowOnSameScene && current_scene == target_scene)) return OfferReply::Skipped;
  if (!IsDelayShowPassed(current_scene) || !CanBeShown(current_scene)) return OfferReply::Skipped;

  const OfferReply reply = OnShow(current_scene);
  // Set after OnShow has agreed, so a refusal leaves the requested target in place.
  if (reply != OfferReply::Skipped) SceneLoaderBase::SetTargetScene(offer_scene);
  return reply;
}

bool SceneOfferBase::CanBeShown(const std::string& current_scene) const {
  return engine::Device::Current().reachability != engine::Reachability::None && ScenesList().contains(current_scene);
}

bool SceneOfferBase::IsDelayShowPassed(const std::string& current_scene) const {
  // last_show_time starts at the lowest float, so the first check passes at once. With the default
  // 65 seconds, an offer completed at 100 is held back up to and including 165.
  return engine::clock::Time() > last_show_time + Interval(current_scene);
}

void SceneOfferBase::OnComplete() {
  // Stamped before the hand-over, so that an offer check set off by it already sees the new delay.
  last_show_time = engine::clock::Time();
  SceneOfferExtension::CompleteOffer(*this);
  OnClose();
}

std::string SceneOfferBase::target_scene() { return SceneLoaderBase::GetTargetSceneName(); }

void SceneOfferExtension::CompleteOffer(ISceneOffer& offer) {
  if (const Transition running = SceneLoaderBase::GetTransitionHandler()) {
    running->CompleteOffer(offer);
    return;
  }
  const std::string suspended_scene = SceneLoaderBase::GetSuspendedSceneName();
  Log("Complete Offer and continue load: {}", suspended_scene);
  SceneLoaderBase::SwitchToScene(suspended_scene);
}

// This check has a side effect: an offer for all scenes sets the timeout here and reports itself
// empty, so it needs no TryShow.
bool SleeplessSceneBaseOffer::IsEmpty() const {
  if (!IsNeverSleepScreen()) return ScenesList().empty();
  SetNeverSleep(true);
  return true;
}

bool SleeplessSceneBaseOffer::IsValid() const {
  if (!ScenesList().empty()) return true;
  // The offer is dropped after this answer and no TryShow follows, so the usual timeout has to
  // come back now.
  SetNeverSleep(false);
  return false;
}

OfferReply SleeplessSceneBaseOffer::TryShow(const std::string& current_scene, const std::string& target_scene) {
  if (current_scene != target_scene) SetNeverSleep(IsNotSleep(target_scene));
  return OfferReply::Skipped;
}

void SleeplessSceneBaseOffer::SetNeverSleep(bool never) {
  constexpr int kUsualSeconds = 60;
  engine::Device::Current().SetSleepTimeout(never ? engine::Device::kNeverSleep : kUsualSeconds);
}

}  // namespace Qor::SceneManagement
