/*
 * These cases check what the ad service is given for its last page: headline, picture and link. A
 * local server plays the app store, and each NewRun() starts the game against it and returns the
 * content the service ended up with. The content comes from the store pages, from a cache file in
 * the temporary directory or, failing both, from the maker's own advert.
 */
#include "engine/core/files.h"
#include "tests/framework/appstore/store_pages.h"
#include "tests/services/ads/ads_fixture.h"

namespace Qor::ADS {
namespace {

using namespace store_pages;
using engine::Device;

class LastPage : public AdsFixture {
 protected:
  LastPage() {
    server.Serve("/store/apps/dev", AndroidDeveloperPage());
    server.Serve("/store/apps/details", kKitePage);
  }

  /// What the service has been given by the time a new run has settled.
  engine::LastPageContent NewRun(int days_later = 0, engine::Platform platform = engine::Platform::Android) {
    UseServer(app, server);
    Device::Current().platform = platform;
    // The days add up from run to run, since the calendar is moved on from where it stands.
    engine::clock::SkipCalendar(std::chrono::days(days_later));
    Start();
    robot.Wait(5);
    return Service().settings.last_page;
  }

  ScratchWorkingFolder scratch;
  HttpsServer server;
};

TEST_F(LastPage, ShowsTheMakersFirstAppAndAsksAgainOnlyAfterTwoDays) {
  const auto page = NewRun();
  EXPECT_EQ(page.headline, "Kites day");
  EXPECT_EQ(page.imageURL, "shot");
  EXPECT_EQ(page.destinationURL, server.Address("/store/apps/details?id=org.kite&referrer=utm_source%3DQorTargetAd"
                                                "%26utm_medium%3Dqor_lastpage%26utm_campaign%3Dorg.nubba.game"));

  EXPECT_EQ(NewRun(1).destinationURL, page.destinationURL);
  // Both visits belong to the first run: the developer's page, then the app's. A day later the
  // cache was enough.
  EXPECT_EQ(server.Visits().size(), 2u);

  server.Serve("/store/apps/details", "");
  // This run falls on day 4 (0 + 1 + 3), past the two days, so the store is asked again and yields
  // empty data.
  EXPECT_EQ(NewRun(3).headline, "Kites day") << "a failed refresh falls back on the cache";
  EXPECT_EQ(app.Claim("Application info loaded empty data"), 1);
}

TEST_F(LastPage, WithNoPageAndNoCacheTheMakersOwnAdvertStays) {
  server.SetMishap(HttpsServer::Mishap::Cut);
  EXPECT_EQ(NewRun().headline, "Nubba Games");

  server.SetMishap(HttpsServer::Mishap::None);
  server.Serve("/store/apps/details", "garbage");
  // One cache is valid JSON without a link, the other is cut off in the middle. Neither may be
  // used.
  for (const char* cache : {R"({"headline": "No link"})", "{\"torn"}) {
    // A true result means the write failed, hence ASSERT_FALSE.
    ASSERT_FALSE(engine::WriteFileAtomically(Device::TemporaryDir() / "LastPageAdTargetInfo.json", cache));
    EXPECT_EQ(NewRun().headline, "Nubba Games");
  }
  // One failure for the cut connection and one for each bad cache.
  EXPECT_EQ(app.Claim("Last Page Ad init failed"), 3);
  EXPECT_EQ(app.Claim("Read Last Page Ad Content from Cache"), 1);
}

TEST_F(LastPage, OnAnIphoneTheLinkGoesThroughTheLinkService) {
  app.Write("resources/ProjectSettings.yaml", "{apple_store_url: 'https://s/id', link_service_host: 'go{alias}'}");
  server.Serve("/us/developer/id0000000000", IosDeveloperPage(server));
  server.Serve("/us/lookup", kKiteLookup);
  EXPECT_EQ(NewRun(0, engine::Platform::iOS).destinationURL,
            "https://go555/?link=https://s/id555&ibi=org.kite&isi=555&utm_source=QorTargetAd&utm_medium=qor_lastpage"
            "&utm_campaign=0000000001&efr=1");
}

TEST_F(LastPage, ADesktopAsksNoStore) {
  UseServer(app, server);
  app.Settings().device = "desktop";
  app.Restart();
  server.Trust();
  Start();
  EXPECT_THAT(server.Visits(), testing::IsEmpty());
}

}  // namespace
}  // namespace Qor::ADS
