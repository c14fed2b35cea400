/*
 * Checks how offers step into a scene change: before a load the loader asks them by falling
 * priority, and one may take the load, skip it, or hold it until an ad closes. A load that was
 * taken is suspended while the offer's scene is shown, and goes on when the offer completes. The
 * fixture registers an offer that puts "Stall" before whoever leaves "Hall"; scripted offers with
 * ranks above and below it show who is asked and when.
 */
#include "engine/device/device.h"
#include "framework/core/ads_interop.h"
#include "tests/framework/scenes/scenes_fixture.h"

namespace {

using namespace Qor;
using ADS::Core::AdsInterop;

/// Puts "Stall" in the way of whoever leaves "Hall".
class StallOffer : public SceneManagement::SceneOfferBase {
 public:
  // The ranks of the scripted offers are chosen around this 50: higher ones are asked before it,
  // lower ones after.
  int priority() const override { return 50; }
  SceneNames ScenesList() const override { return {"Hall"}; }
  std::string OfferScene() const override { return scene; }

  // Can be changed, so that a test may name a scene that does not exist.
  std::string scene = "Stall";
};

class ScriptedOffer final : public ISceneOffer {
 public:
  ScriptedOffer(int rank, std::function<OfferReply()> reply) : rank_(rank), reply_(std::move(reply)) {}

  bool IsEmpty() const override { return false; }
  // An offer made with no reply is invalid and must not be asked, since calling the empty function
  // would throw.
  bool IsValid() const override { return bool{reply_}; }
  int priority() const override { return rank_; }
  OfferReply TryShow(const std::string&, const std::string&) override { return reply_(); }
  // An empty list ties the offer to no particular scene, so it is asked on the way out of "Hall"
  // and of "Stall" alike.
  SceneNames ScenesList() const override { return {}; }
  std::string OfferScene() const override { return {}; }

 private:
  int rank_;
  std::function<OfferReply()> reply_;
};

class Offer : public ScenesFixture {
 protected:
  Offer() { Loader::InitializeSceneOffer<StallOffer>(); }

  // Needs the offer to be registered, as the result of the search is used unchecked.
  static void CloseStall() { Loader::FindOffer<StallOffer>()->OnComplete(); }

  void AddScripted(int rank, std::function<OfferReply()> reply) {
    Loader::AddOffer(std::make_shared<ScriptedOffer>(rank, std::move(reply)));
  }
};

TEST_F(Offer, TakesTheLoadHandsItBackAndThenRests) {
  Go("Yard", "Stall");
  EXPECT_EQ(Loader::GetSuspendedSceneName(), "Yard");
  CloseStall();
  robot.UntilUncovered("Yard");
  // The offer's scene leaves no trace in the history: the previous scene is "Hall", not "Stall".
  EXPECT_EQ(Loader::GetPreviousSceneName(), "Hall");
  EXPECT_EQ(Loader::GetSuspendedSceneName(), "");

  Go("Hall");
  // After 55 seconds the offer is still resting and lets the load through; after the further wait
  // below it steps in again.
  app.Wait(55);
  Go("Yard");
  Go("Hall");
  app.Wait(10);
  Go("Yard", "Stall");
}

TEST_F(Offer, StandsAsideOnAReloadOfflineAndFromOtherScenes) {
  // Going from "Hall" to "Hall" is a reload, which the offer lets pass. The next load leaves
  // "Hall" offline, and the one after it starts from "Yard", which is not in its list.
  Go("Hall");
  engine::Device::Current().reachability = engine::Reachability::None;
  Go("Yard");
  engine::Device::Current().reachability = engine::Reachability::WiFi;
  Go("Lobby");
  Go("Stall");
  EXPECT_EQ(app.Claim("You can't call transition to Stall!"), 1);
}

TEST_F(Offer, WithoutItsSceneIsNeverRegistered) {
  Loader::FindOffer<StallOffer>();
  // The fixture has already registered a working one, which would be found below in place of the
  // refused offer.
  Loader::RemoveOffers<StallOffer>();
  const auto offer = std::make_shared<StallOffer>();
  offer->scene = "Nowhere";
  Loader::AddOffer(offer);
  EXPECT_FALSE(Loader::FindOffer<StallOffer>());
}

TEST_F(Offer, AreAskedByPriorityPastFailuresUntilOneTakesTheLoad) {
  const auto note = [&](std::string entry) {
    // The inner function copies the word, because it runs long after the outer call has ended.
    return [this, entry] {
      diary += entry;
      return OfferReply::Skipped;
    };
  };
  AddScripted(40, note("low "));
  AddScripted(500, note("high "));
  AddScripted(60, note("middle "));
  AddScripted(70, nullptr);
  AddScripted(80, []() -> OfferReply { throw std::runtime_error("sold out"); });

  // Asked in order: 500 skips, 80 throws, 70 is invalid, 60 skips, and 50 takes the load, so 40 is
  // not reached.
  Go("Yard", "Stall");
  EXPECT_EQ(TakeDiary(), "high middle ");
  CloseStall();
  robot.UntilUncovered("Yard");
  // The resumed load asks again from the top. The offer that took it is now resting, so "low" gets
  // its turn, and the throwing one has failed twice.
  EXPECT_EQ(TakeDiary(), "high middle low ");
  EXPECT_EQ(app.Claim("sold out"), 2);
}

TEST_F(Offer, WithAnAdHoldsTheLoadUntilThatCloses) {
  AddScripted(90, [] {
    AdsInterop::SetFullscreenAdVisible(true);
    return OfferReply::ShowWithAds;
  });
  Loader::SwitchToScene("Yard");
  app.Wait(3);
  // Reporting the ad as visible a second time must not release the load; the next scene waits for
  // the report that it has closed.
  AdsInterop::SetFullscreenAdVisible(true);
  app.Wait(1);
  EXPECT_EQ(Loader::GetCurrentSceneName(), "Hall");
  AdsInterop::SetFullscreenAdVisible(false);
  robot.UntilUncovered("Yard");
}

TEST_F(Offer, InPlaceShowsItsSceneOnTopUntilItIsDone) {
  Loader::SimulateTransition("Hall", Note("changed"), -1);
  app.Wait(2);
  EXPECT_EQ(Loader::GetCurrentSceneName(), "Stall");
  // "Hall" stays loaded beneath "Stall", with no fade between them, and the callback waits until
  // the offer is completed.
  EXPECT_TRUE(engine::scenes::Find("Hall"));
  EXPECT_TRUE(Loader::IsLoadingLevel());
  EXPECT_FALSE(ServiceFade::IsShown());
  EXPECT_EQ(diary, "");

  CloseStall();
  robot.UntilUncovered("Hall");
  EXPECT_FALSE(engine::scenes::Find("Stall"));
  EXPECT_EQ(diary, "changed");
  // The uncovered scene takes taps again.
  EXPECT_TRUE(TapPutsLampOut());
}

TEST_F(Offer, SleeplessOneKeepsTheScreenAwakeInItsScenes) {
  struct Sleepless final : SceneManagement::SleeplessSceneBaseOffer {
    SceneNames ScenesList() const override { return {"Lobby"}; }
  };
  // Starts outside "Hall", so that the stall offer does not step in on the way to "Lobby".
  Restart("Yard");
  Loader::AddOffer(std::make_shared<Sleepless>());
  Go("Lobby");
  EXPECT_EQ(engine::Device::Current().SleepTimeout(), engine::Device::kNeverSleep);
  Go("Yard");
  // Leaving the offer's scenes brings the timeout back from never to 60.
  EXPECT_EQ(engine::Device::Current().SleepTimeout(), 60);
}

}  // namespace
