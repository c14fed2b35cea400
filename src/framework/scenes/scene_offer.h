#pragma once

#include <cstdint>
#include <limits>
#include <set>
#include <string>

#include "engine/core/enum.h"
#include "engine/core/ref.h"

namespace Qor {

using SceneNames = std::set<std::string>;

/// `ShownNoAds`: the transition now heads for the offer's scene. `ShowWithAds`: the offer has opened a full-screen ad,
/// and the load waits until that has closed.
ENGINE_ENUM(OfferReply, std::uint8_t, Skipped, ShownNoAds, ShowWithAds);

/// Something that may step into a scene change while the screen is covered.
class ISceneOffer {
 public:
  virtual ~ISceneOffer() = default;

  /// An empty offer is never registered.
  virtual bool IsEmpty() const = 0;
  /// Asked before each `TryShow`; an invalid offer is dropped.
  virtual bool IsValid() const = 0;
  /// The highest is asked first.
  virtual int priority() const = 0;
  virtual OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) = 0;
  /// What they mean is up to the offer.
  virtual SceneNames ScenesList() const = 0;
  /// Empty when it has no scene of its own.
  virtual std::string OfferScene() const = 0;
};

}  // namespace Qor

namespace Qor::SceneManagement {

/// An offer that puts its own scene before the one asked for: only online, only on leaving one of its `ScenesList`, and
/// not again too soon.
class SceneOfferBase : public ISceneOffer, public engine::Tracked {
 public:
  static constexpr float default_interval = 65;

  bool IsEmpty() const override;
  bool IsValid() const override { return true; }
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;

  virtual bool CanBeShown(const std::string& current_scene) const;
  /// Seconds of game time from `OnComplete` until it may show again.
  virtual float Interval(const std::string& /*current_scene*/) const { return default_interval; }
  bool IsDelayShowPassed(const std::string& current_scene) const;

  /// For when the player is done with it: the interrupted scene change goes on.
  virtual void OnComplete();

  static std::string target_scene();

 protected:
  /// `Skipped` refuses after all.
  virtual OfferReply OnShow(const std::string& /*current_scene*/) { return OfferReply::ShownNoAds; }
  virtual OfferReply OnClose() { return OfferReply::Skipped; }

  static bool IsInvalidScenesList(const SceneNames& scenes) { return scenes.empty(); }
  bool IsInvalidOfferScene(const std::string& name) const;
  bool SceneExistInBuild(const std::string& name) const;

  float last_show_time = std::numeric_limits<float>::lowest();
  bool allowOnSameScene = false;
};

class SceneOfferExtension {
 public:
  /// Hands the offer back to the running transition, or else switches to the suspended scene.
  static void CompleteOffer(ISceneOffer& offer);
};

/// Keeps the screen awake in the scenes of its `ScenesList`.
class SleeplessSceneBaseOffer : public ISceneOffer {
 public:
  bool IsEmpty() const override;
  bool IsValid() const override;
  int priority() const override { return 80; }
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
  std::string OfferScene() const override { return {}; }

  static void SetNeverSleep(bool never);
  static void SetSleepTimeout(bool never) { SetNeverSleep(never); }

 protected:
  /// In any scene at all.
  virtual bool IsNeverSleepScreen() const { return false; }
  virtual bool IsNotSleep(const std::string& target_scene) const { return ScenesList().contains(target_scene); }
};

}  // namespace Qor::SceneManagement
