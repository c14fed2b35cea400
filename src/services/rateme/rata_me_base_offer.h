#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "framework/scenes/scene_loader_base.h"

namespace RateMePlugin {

/// Leads a scene change through the rating dialog's scene. The game's subclass says which that is, and after which
/// scenes it comes.
class RataMeBaseOffer : public Qor::SceneManagement::SceneOfferBase {
 public:
  /// For the game's `Register…` function: the scene loader asks that offer, and the tester menu describes it.
  template <std::derived_from<RataMeBaseOffer> Offer>
  static void UseGameOffer() {
    Qor::SceneLoaderBase::InitializeSceneOffer<Offer>();
    GameOfferMaker() = []() -> std::unique_ptr<RataMeBaseOffer> { return std::make_unique<Offer>(); };
  }

  static void AddRateMeInfoToHiddenMenu(std::string& infoBuilder);

  int priority() const override { return 50; }
  /// Always, on anything but a phone.
  bool IsEmpty() const override;
  bool CanBeShown(const std::string& current_scene) const override;

 protected:
  RataMeBaseOffer() { allowOnSameScene = true; }

  Qor::OfferReply OnShow(const std::string& current_scene) override;

  // Older hooks; a new subclass overrides `CanBeShown` and `OnShow`.
  virtual bool ExtraConditions(const std::string& /*current*/, const std::string& /*target*/) const { return true; }
  virtual void OnShowDialog(const std::string& /*current*/, const std::string& /*target*/) {}
  virtual bool IsCanBeShown(const std::string& /*current*/) const { return true; }

 private:
  using Maker = std::unique_ptr<RataMeBaseOffer> (*)();

  static Maker& GameOfferMaker();
  std::string Summary() const;
  void OnCloseDialog(bool positive);
};

}  // namespace RateMePlugin
