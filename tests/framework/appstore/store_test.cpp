/*
 * Runs the store code against a local server that plays both stores, from page requests through
 * parsing to the cached listing and icons. Each test serves a body at a path, asks through Load,
 * FirstApp or UpdateCurrent, and lets Await play frames until the answer comes. Failures reach the
 * caller as an empty optional and the log as one entry, which the tests claim. The server's list
 * of visits shows when a request was really made and when the cache or a running request served
 * instead.
 */
#include "engine/core/files.h"
#include "engine/device/device.h"
#include "framework/appstore/account_info.h"
#include "framework/appstore/application_info_loader.h"
#include "framework/appstore/register.h"
#include "framework/appstore/texture_2d_utils.h"
#include "framework/core/const_settings.h"
#include "tests/framework/appstore/store_pages.h"

namespace Qor::AppStore {
namespace {

using namespace store_pages;
using engine::Device;
using engine::Platform;
using engine::SystemLanguage;
using Listing = std::optional<ApplicationInfo>;

class StorePages : public testing::Test {
 protected:
  StorePages() { UseServer(app, server); }

  // Starts a request with ask and plays the app until its callback has run. The answers are
  // collected in a list so that a callback that runs twice is noticed.
  template <class Answer>
  Answer Await(const std::function<void(engine::Callback<const Answer&>)>& ask) {
    std::vector<Answer> answers;
    ask({engine::WholeRun(), [&](const Answer& answer) { answers.push_back(answer); }});
    EXPECT_TRUE(app.Until([&] { return !answers.empty(); }, 40));
    // Two more frames give a second, unwanted answer the time to arrive.
    app.Frames(2);
    EXPECT_EQ(answers.size(), 1u);
    return answers.at(0);
  }

  Listing Load(Platform platform, std::string body) {
    server.Serve("/page", std::move(body));
    return Await<Listing>([&](auto done) {
      ApplicationInfoLoader loader(platform, done);
      // A value set beforehand shows whether a page without a name leaves the field alone.
      loader.info.trackName = "Known";
      // The loader goes away when this lambda returns, while Await is still waiting, so the answer
      // must not depend on it.
      loader.LoadAppInfo(server.Address("/page"));
    });
  }

  std::optional<std::string> FirstApp(Platform platform, std::string_view account) {
    return Await<std::optional<std::string>>(
        [&](auto done) { AccountInfo(platform, done).LoadMostImportantApp(account); });
  }

  // The order matters: the working folder is switched before the app starts and restored after it
  // ends, and the server outlives the app that talks to it.
  ScratchWorkingFolder scratch;
  HttpsServer server;
  TestApp app{&RegisterAppStore};
};

TEST_F(StorePages, AnAndroidPageGivesEveryField) {
  const Listing kite = Load(Platform::Android, kKitePage);
  ASSERT_TRUE(kite);
  // The page's first image, logo=w96, is passed over.
  EXPECT_EQ(kite->iconURL(), "icon=w240-h480");
  // The entity for the apostrophe is dropped, not decoded.
  EXPECT_EQ(kite->name(), "Kites day");
  EXPECT_EQ(kite->accountId(), "store/apps/dev?id=7");
  EXPECT_EQ(kite->imageURL(), "shot");
  // The text holds bare quotes, so it cannot simply end at the first one.
  EXPECT_EQ(kite->description, "Fly a \"kite\".");
  EXPECT_EQ(kite->version, "12.3.1");
  EXPECT_EQ(server.Visits().at(0).user_agent, "Desk");
}

TEST_F(StorePages, AMissingMarkerLeavesItsFieldAsItWas) {
  const Listing bare = Load(Platform::Android, R"(<p><img src="icon=w240"><a href="/store/apps/dev?id=7">)");
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->name(), "Known");
  EXPECT_EQ(bare->accountId(), "store/apps/dev?id=7");
}

TEST_F(StorePages, OnlyALongPageIsReadFromItsMiddle) {
  std::string page = R"(<p><img src="early=w240">)";
  // Filled up so that page and kKitePage together have exactly 400,000 bytes. At that length the
  // early icon is found; one more space makes the page long, and the icon near its end is found
  // instead.
  page.resize(400'000 - kKitePage.size(), ' ');
  EXPECT_EQ(Load(Platform::Android, page + kKitePage).value().iconURL(), "early=w240");
  EXPECT_EQ(Load(Platform::Android, page + kKitePage + " ").value().iconURL(), "icon=w240-h480");
}

TEST_F(StorePages, BadAnswersAreLoggedAndGiveNothing) {
  const struct {
    Platform platform;
    std::string body;
    std::string_view logged;
  } cases[] = {
      {Platform::Android, "", "Application info loaded empty data"},
      {Platform::Android, kKitePage.substr(0, kKitePage.find("kite")), "the page ends"},
      {Platform::Android, "\xFF\xFE garbage", "Parse wrong Applciation page"},
      {Platform::iOS, kKiteLookup.substr(0, 60), "Parse Application Page"},
      {Platform::iOS, std::string(100'000, '['), "Parse Application Page"},
      {Platform::iOS, R"({"results": [{"trackName": []}]})", "Parse Application Page"},
      {Platform::iOS, R"({"results": []})", "AppiOSLookup is empty"},
  };
  for (const auto& [platform, body, logged] : cases) {
    EXPECT_FALSE(Load(platform, body)) << logged;
    EXPECT_EQ(app.Claim(logged), 1) << logged;
  }
  const auto dump = engine::Device::TemporaryDir() / "LastPageAdContent.data";
  // The iOS cases ran after the garbage page, so this also shows that they do not overwrite the
  // saved page.
  EXPECT_EQ(engine::ReadFile(dump), "\xFF\xFE garbage");
  EXPECT_FALSE(std::filesystem::exists("LastPageAdContent.data"));  // nothing in the current folder

  std::filesystem::remove(dump);
  // A folder of the same name makes saving the page fail; the caller must still get its empty
  // answer.
  std::filesystem::create_directory(dump);
  EXPECT_FALSE(Load(Platform::Android, "garbage with nowhere to go"));
  EXPECT_EQ(app.Claim("LastPageAdContent.data"), 1);

  using enum HttpsServer::Mishap;
  for (const auto mishap : {Cut, ServerError, Stall}) {
    server.SetMishap(mishap);
    EXPECT_FALSE(Load(Platform::Android, kKitePage));
    EXPECT_EQ(app.Claim("Load Application Page error:"), 1);
  }
}

TEST_F(StorePages, TheDevelopersFirstAppIsFoundBetweenHeadAndFoot) {
  // The page has a rival's link at both ends, so taking the very first link would give org.rival.
  server.Serve("/store/apps/dev", AndroidDeveloperPage());
  EXPECT_EQ(FirstApp(Platform::Android, "store/apps/dev?id=7"), "org.kite");
  EXPECT_EQ(server.Visits().back().target, "/store/apps/dev?id=7&hl=en");

  server.Serve("/us/developer/id7", IosDeveloperPage(server));
  EXPECT_EQ(FirstApp(Platform::iOS, "7"), "555");

  server.Serve("/us/developer/id7", "short");
  EXPECT_FALSE(FirstApp(Platform::iOS, "7"));
  EXPECT_EQ(app.Claim("too short"), 1);
  // Nothing is served for account 8, so the request itself fails, unlike the short page above.
  EXPECT_FALSE(FirstApp(Platform::iOS, "8"));
  EXPECT_EQ(app.Claim("Load Account page error:"), 1);
}

TEST_F(StorePages, TheOwnListingIsFetchedOnceInTwoDaysAndOutlastsTheRun) {
  const auto update = [&] { return Await<Listing>([](auto done) { ApplicationInfo::UpdateCurrent(done); }); };
  // Before any download there is already a listing, the one that comes with the build.
  EXPECT_EQ(ApplicationInfo::GetCurrent().value().name(), "Nubba");

  server.Serve("/store/apps/details", "");
  // An empty page is a failure and is not cached, so the next update asks the server again.
  EXPECT_FALSE(update());
  EXPECT_EQ(app.Claim("empty data"), 1);

  server.Serve("/store/apps/details", kKitePage);
  // Starts the request without a listener; the update on the next line then has to share it.
  ApplicationInfo::UpdateCurrent({});
  EXPECT_EQ(update().value().bundleId, Device::Current().app_id);
  ASSERT_EQ(server.Visits().size(), 2u) << "the second caller joins the running request";
  EXPECT_EQ(server.Visits().back().target, "/store/apps/details?id=org.nubba.game&hl=en");

  // This restarts the app, so the listing can only come from what was stored: the visits stay at
  // 2.
  UseServer(app, server);
  EXPECT_EQ(update().value().imageURL(), "shot");
  EXPECT_EQ(server.Visits().size(), 2u);
  // Three days are past the two-day limit, so the third visit follows.
  engine::clock::SkipCalendar(std::chrono::days(3));
  update();
  EXPECT_EQ(server.Visits().size(), 3u);
}

TEST_F(StorePages, ADamagedCacheGivesWayToTheBuildsListing) {
  // The result is an error, so false means that the file was written. Its JSON breaks off inside a
  // key.
  ASSERT_FALSE(engine::WriteFileAtomically(Device::TemporaryDir() / "AppStoreInfo.json", "{\"trackId"));
  Device::Current().platform = Platform::iOS;
  EXPECT_EQ(ConstSettings::GetApplicationAlias(), "0000000001");
  EXPECT_EQ(app.Claim("Read AppStore Info from Cache"), 1);
}

TEST_F(StorePages, EachStoreHasItsOwnCodeForALanguage) {
  using Loader = ApplicationInfoLoader;
  EXPECT_THAT(Loader::GetAndroidAppInfoURL("a", SystemLanguage::Japanese), testing::EndsWith("?id=a&hl=ja"));
  EXPECT_THAT(Loader::GetiOSAppInfoURL("a", SystemLanguage::Japanese), testing::EndsWith("/jp/lookup?bundleId=a"));
  // Basque has no store of its own here and falls back to us.
  EXPECT_THAT(Loader::GetiOSAppInfoURLByiTunesId("5", SystemLanguage::Basque), testing::EndsWith("/us/lookup?id=5"));
}

TEST(Description, IsCutByCharactersOnlyBeyondAHundred) {
  ApplicationInfo app;
  // The letter takes two bytes in UTF-8, so 100 characters are 200 bytes and a limit counted in
  // bytes would cut too early.
  for (int i = 0; i < 100; ++i) app.description += "я";
  const std::string whole = app.description;
  app.ShortenDescription();
  EXPECT_EQ(app.description, whole);
  app.description += '!';
  app.ShortenDescription();
  // The 101st character triggers the cut: 95 characters, or 190 bytes, remain before the dots.
  EXPECT_EQ(app.description, whole.substr(0, 2 * 95) + "...");
}

TEST(IconCache, GivesBackWhatWasStoredAndDeletesWhatIsDamaged) {
  TestApp app;
  engine::WritableTexture icon(engine::Bitmap({4, 2}, engine::kWhite));
  Texture2DUtils::CacheLikeIconFor("kite", icon);
  EXPECT_EQ(Texture2DUtils::TryLoadIconFor("kite").ReadPixels(), icon.Read());

  const auto file = ConstSettings::GetStorageIconPath("kite").value();
  ASSERT_FALSE(engine::WriteFileAtomically(file, "no picture"));
  EXPECT_FALSE(Texture2DUtils::TryLoadIconFor("kite"));
  EXPECT_EQ(app.Claim("Can't read content at"), 1);
  // The damaged file is removed, so a later lookup does not trip over it again.
  EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace Qor::AppStore
