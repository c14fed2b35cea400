/*
 * Drives single pack loaders against the local HTTPS server and checks retries, time-outs,
 * caching, the spare server and what the player is told. Loader() makes a loader whose outcome
 * lands in `results`, Finish() runs it to its end, and Befall() decides how the server treats a
 * pack. The server's visits tell how often it was really asked, while `events` holds what
 * analytics heard.
 */
#include "engine/core/clock.h"
#include "engine/net/pack_cache.h"
#include "framework/ui/warning_panel.h"
#include "tests/services/bundles/packs_fixture.h"

namespace {

using namespace engine;
using namespace Qor::AssetBundles;
using testing::ElementsAre;

class DownloadTest : public PacksFixture {
 protected:
  DownloadTest() { Launch("debug_mode: true"); }

  std::shared_ptr<LoadAssetBundle> Loader(const std::string& address) {
    BundlesManager::settings();
    auto loader = std::make_shared<LoadAssetBundle>(address);
    // A failed load also calls back, with a null pack, noted as "nothing". Each finished load thus
    // adds one entry.
    loader->OnComplete(
        {WholeRun(), [this](const Bundle& pack) { results.push_back(pack ? pack->Name() : "nothing"); }});
    return loader;
  }
  std::shared_ptr<LoadAssetBundle> English() { return Loader(AddressOf("english.locale")); }

  // May be called on a loader that is already under way; it then waits for the same load. The
  // limit of 200 leaves room for all the tries and the waits between them.
  void Finish(LoadAssetBundle& loader) {
    loader.LoadAsync();
    ASSERT_TRUE(app.Until([&] { return loader.isDone(); }, 200));
  }

  Names results;
};

TEST_F(DownloadTest, AVersionIsDownloadedOnceAndPushesOutTheOthers) {
  Finish(*English());
  Finish(*English());
  // The second load comes from the cache, so it adds a result but neither an event nor a visit.
  EXPECT_THAT(events, ElementsAre("Started", "Done"));
  EXPECT_EQ(DownloadsOf("english.locale"), 1);

  // Asking for version 2 downloads again and drops version 1 from the cache. The temporary pointer
  // lives until Finish() returns, so the loader does too.
  Finish(English()->SetVersion(2));
  EXPECT_EQ(DownloadsOf("english.locale"), 2);
  EXPECT_FALSE(pack_cache::Has("english.locale", {0, 0, 0, 1}));
  EXPECT_THAT(results, testing::Each("english.locale"));
}

TEST_F(DownloadTest, APhoneTriesFourTimesAndAnImpatientLoadTwice) {
  server.Serve("/main/AndroidBundles/garbage", "no pack");
  const struct {
    Mishap mishap;
    std::string pack;
    bool waits;
    // Counts requests that reached the server, not errors. The impatient load logs four errors
    // like the others, though just two requests arrive.
    int tries;
    std::string event;
  } cases[] = {{Mishap::ServerError, "english.locale", true, 4, "HTTP status 500|Code:500"},
               {Mishap::Cut, "russian.locale", false, 2, "|Code:200"},
               {Mishap::None, "garbage", true, 4, "Bundle is Null|Code:200"}};
  for (const auto& [mishap, pack, waits, tries, event] : cases) {
    events.clear();
    Befall(pack, mishap);
    const auto loader = Loader(AddressOf(pack));
    Finish(loader->SetWaitNetworkReachable(waits));
    EXPECT_EQ(DownloadsOf(pack), tries) << pack;
    EXPECT_EQ(app.Claim("Load error: "), 4) << pack;
    EXPECT_EQ(app.Claim("Attempts left:"), 3) << pack;
    // The text before the bar is the error and the number after it the HTTP status. A cut transfer
    // and a broken pack both arrive with status 200, so the status alone doesn't show success.
    EXPECT_THAT(events, ElementsAre("Started", testing::EndsWith(event)));
    EXPECT_FALSE(loader->IsCached());
  }
  EXPECT_THAT(results, ElementsAre("nothing", "nothing", "nothing"));
}

TEST_F(DownloadTest, AStallOutlastsTheTimeOutIsAbortedAndTriedAgain) {
  Befall("english.locale", Mishap::Stall);
  const auto loader = English();
  loader->LoadAsync();
  app.Wait(34);
  // A stalled pack stops halfway. After 34 seconds it must still be waiting, and the time-out has
  // to come within the next 4.
  EXPECT_NEAR(loader->progress(), 0.5, 0.01);
  EXPECT_THAT(loader->GetProgressBytesString(), testing::EndsWith(" Kb"));
  ASSERT_TRUE(app.Until([&] { return app.Claim("Load error: Timeout. URL: ") == 1; }, 4));

  const float aborted = clock::Time();
  // Has to come before the next try, which starts at least 3 seconds after the abort.
  Befall("english.locale", Mishap::None);
  Finish(*loader);
  EXPECT_GE(clock::Time() - aborted, 3);
  // A single "Started" shows that the new try belongs to the same load, even though LoadAsync()
  // was called twice.
  EXPECT_THAT(events, ElementsAre("Started", "Timeout", "Done"));
  EXPECT_THAT(results, ElementsAre("english.locale"));
}

TEST_F(DownloadTest, TheSecondServerTakesOverForTheRestOfTheRun) {
  Publish("spare");
  // Both roots are on one server, and just the requests under /main/ fail.
  server.SetMishap(Mishap::ServerError, "/main/");
  Launch(fmt::format("global_bundle_storage_alernativePath: \"{}\"", server.Address("/spare/")));
  Finish(English()->AllowRestartAfterError(false));
  Finish(*Loader(AddressOf("russian.locale")));

  EXPECT_EQ(app.Claim("Change server from: "), 1);
  EXPECT_THAT(events, ElementsAre("Started", "Change server", "Done", "Started", "Done"));
  // One failed request to the main root, then one to the spare root for each pack. The second
  // loader is given a /main/ address but goes straight to the spare.
  EXPECT_EQ(server.Visits().size(), 3u);
  EXPECT_THAT(results, ElementsAre("english.locale", "russian.locale"));
}

TEST_F(DownloadTest, AMissingPackAsksOnlyAPhoneToUpdateAndHoldsItsTransition) {
  Device::Current().platform = Platform::Linux;
  Finish(*Loader(AddressOf("gone")));
  EXPECT_THAT(results, ElementsAre("nothing"));
  EXPECT_FALSE(Qor::WarningPanel::IsShown());

  Launch();
  Befall("english.locale", Mishap::NotFound);
  app.Start();
  // The start-up needs the English pack, so the transition must still be held when the 60 seconds
  // of ArrivesIn() run out.
  EXPECT_FALSE(ArrivesIn("LanguageMenu"));
  EXPECT_TRUE(Qor::WarningPanel::IsShown());
  EXPECT_EQ(events.back(), "Not found " + AddressOf("english.locale"));
}

TEST_F(DownloadTest, OfflineItWaitsOrGivesUpAtOnce) {
  Device::Current().reachability = Reachability::None;
  Finish(English()->SetWaitNetworkReachable(false));
  const auto patient = English();
  patient->LoadAsync();
  app.Wait(60);
  // The one entry is from the impatient loader, which gave up at once. The patient one has neither
  // failed nor begun a download after a minute, and goes on by itself when the network is back.
  EXPECT_THAT(results, ElementsAre("nothing"));
  EXPECT_THAT(events, testing::IsEmpty());

  Device::Current().reachability = Reachability::WiFi;
  Finish(*patient);
  EXPECT_THAT(results, ElementsAre("nothing", "english.locale"));
}

TEST_F(DownloadTest, ANoticeShowsWhileATransitionHasLostTheNetwork) {
  Befall("nonlanguage.locale", Mishap::Stall);
  app.Start();
  // The download must be under way before the network goes, so that the loss hits a running
  // transition.
  ASSERT_TRUE(app.Until([&] { return DownloadsOf("nonlanguage.locale") == 1; }));
  Device::Current().reachability = Reachability::None;
  app.Frames(2);
  EXPECT_TRUE(Qor::WarningPanel::IsShown());
  Device::Current().reachability = Reachability::WiFi;
  app.Frames(2);
  EXPECT_FALSE(Qor::WarningPanel::IsShown());
}

TEST_F(DownloadTest, AnyOtherAddressIsAFile) {
  const std::string file = site.Path() / "main/AndroidBundles/russian.locale";
  Finish(*Loader(file));
  EXPECT_TRUE(Loader(file)->Load());
  // Turns "https" into "http" by dropping five characters. Even that is taken for a file path, so
  // the load fails without a request to the server.
  Finish(*Loader("http" + AddressOf("english.locale").substr(5)));
  EXPECT_EQ(app.Claim("Load error: No such file"), 1);
  EXPECT_THAT(results, ElementsAre("russian.locale", "russian.locale", "nothing"));
  EXPECT_THAT(server.Visits(), testing::IsEmpty());

  Finish(*std::make_shared<LoadAssetBundle>(file));
  EXPECT_EQ(app.Claim("Load 'russian.locale' bundle has no receiver"), 1);
}

}  // namespace
