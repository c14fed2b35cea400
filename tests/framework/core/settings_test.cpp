/*
 * Checks how the project settings shape start-up, store links, content paths and the debug log.
 * Most tests write a settings file and restart the app, since UseSettings does both, and then
 * compare the strings or log entries that result. The device's platform, version and id are set
 * directly, so one run can cover several platforms.
 */
#include "framework/core/application_event_agent.h"
#include "framework/core/const_settings.h"
#include "framework/core/qor_debug.h"
#include "framework/core/qor_settings.h"
#include "framework/scenes/loadable_async_operation.h"
#include "framework/scenes/scene_loader_base.h"
#include "tests/framework/core/core_fixture.h"

namespace Qor {
namespace {

using engine::Device;
using engine::Platform;
using Languages::Language;
using Settings = CoreFixture;

TEST_F(Settings, TheStartUpSwitchStopsGuardedHooks) {
  UseSettings("static_awake_initialization: false");
  app.StartWith("[]");
  EXPECT_EQ(app.Claim("by Qor Settings."), 1);
  EXPECT_FALSE(ApplicationEventAgent::Instance());
}

TEST_F(Settings, TheFirstTransitionWaitsForTheSplashMovieUnlessThatIsLost) {
  UseSettings("splash_video_path: lost.ogv");
  app.StartWith("[]");
  const auto movie = SceneLoaderBase::FindLoadable<LoadableAsyncOperation>();
  ASSERT_TRUE(movie);
  // The file does not exist, yet the operation is there and must report itself done within two
  // frames; otherwise a transition waiting for it would hang.
  app.Frames(2);
  EXPECT_TRUE(movie->isDone());
  EXPECT_EQ(app.Claim("lost.ogv"), 1);
}

TEST_F(Settings, TheContentVersionIsUnsetGivenOrTheApps) {
  Device::Current().app_version = "2.10.1";
  QorSettingsData data;
  EXPECT_EQ(data.global_assets_version(), 1u);
  EXPECT_EQ(data.global_assets_version_folder(), "");
  // Zero stands for the app's own version with its dots dropped, so 2.10.1 becomes 2101. Left
  // unset, the version is 1 and the folder name empty.
  data.custom_global_assets_version = 0;
  EXPECT_EQ(data.global_assets_version_folder(), "2101");
  data.custom_global_assets_version = 12;
  EXPECT_EQ(data.global_assets_version_folder(), "12");

  // Empty text, text without a number and a number too large (9999999999 does not fit 32 bits) all
  // fall back to 1.
  for (const char* version : {"", "beta", "99999.99999"}) EXPECT_EQ(ConstSettings::GetVersionNumber(version), 1u);
}

TEST_F(Settings, StoreLinksSuitThePlatform) {
  UseSettings("{apple_store_url: 'https://store.example/id', link_service_host: 'app{alias}.example'}");
  // The source answers 42 whatever it is asked, so 42 shows up wherever a link uses a store id,
  // and also in place of {alias} in the host.
  ConstSettings::SetStoreIdSource([](std::string_view) { return std::string("42"); });
  Device::Current().app_id = "org.game";
  const std::pair<Platform, std::string_view> kLinks[] = {
      {Platform::Android, "market://details?id=org.game&referrer=utm_source%3DOpenSelf%26utm_medium%3Dqor_referral"},
      {Platform::iOS,
       "https://app42.example/?link=https://store.example/id42&ibi=42&isi=42"
       "&utm_source=OpenSelf&utm_medium=qor_referral&efr=1"},
      {Platform::Linux, "market://details?id=org.game"},
      {Platform::Windows, ""},
  };
  for (const auto& [platform, link] : kLinks) {
    Device::Current().platform = platform;
    EXPECT_EQ(ConstSettings::GetApplicationMarketURL(), link);
  }

  Device::Current().platform = Platform::Android;
  // Without a source the link has no referrer part, even though a medium is given.
  EXPECT_EQ(ConstSettings::GetUTMLink("ab", "", "medium"), "market://details?id=ab");
  EXPECT_EQ(ConstSettings::GetUTMLink("a", "source"), "");
  EXPECT_EQ(app.Claim("GetMarketURL( app_alias ) is empty"), 1);
}

TEST_F(Settings, AnIconPathStaysInThePromoFolder) {
  // The name is cut before its first slash, so the steps upwards never become part of the path.
  EXPECT_EQ(ConstSettings::GetStorageIconPath("a/../../b"), Device::PersistentDir() / "QorPromo/a.png");
  EXPECT_TRUE(std::filesystem::is_directory(Device::PersistentDir() / "QorPromo"));
  EXPECT_FALSE(ConstSettings::GetStorageIconPath(""));
}

TEST_F(Settings, ContentLiesOnTheServerUnlessItsLanguageIsLocal) {
  UseSettings(R"(
    global_bundle_storage_path: https://packs.example/game/
    custom_global_assets_version: 12
    localized_local_storage: [Russian])");
  Device::Current().platform = Platform::Android;
  const PathInfo pack(".locale", false);

  // A server path is built from storage address, platform folder, version and the language in
  // lower case; the local path below has no version.
  EXPECT_EQ(pack.Path(Language::English), "https://packs.example/game/AndroidBundles/12/english.locale");
  EXPECT_EQ(pack.Path(Language::Russian), Device::StreamingDir().string() + "/AndroidBundles/russian.locale");
  // With a folder given and the version empty, the platform folder and the version both drop out.
  EXPECT_EQ(pack.Path(Language::None, "Folder", ""), "https://packs.example/game/Folder/.locale");
  EXPECT_TRUE(pack.IsHttps(Language::English));
  EXPECT_TRUE(pack.IsLocal(Language::Russian));
  EXPECT_FALSE(pack.IsLocal(Language::Russian, false));
  // A plain http address counts as local here, because it is not https.
  EXPECT_TRUE(PathInfo("http://plain.example/", "").IsLocal(Language::English));

  // For a local language the last folder of the storage address is kept without its host; for the
  // others the whole address stays, without platform and version.
  EXPECT_EQ(pack.PathResource(Language::Russian), "game/russian.locale");
  EXPECT_EQ(pack.PathResource(Language::English), "https://packs.example/game/english.locale");
  EXPECT_EQ(QorSettings::settings().localized_text_path.PathResource(Language::Russian), "LanguageText/Textrussian");
}

TEST_F(Settings, AChannelFollowsItsDefaultUntilItIsSwitched) {
  UseSettings("audio_controller_debug: true");
  Device::Current().debug_build = false;
  QorDebugExtensions::Log(QorDebug::Audio, "heard");
  // The settings switch on the audio channel alone. A silent channel drops plain messages but
  // still lets the warning below through.
  QorDebugExtensions::Log(QorDebug::Game, "unheard");
  QorDebugExtensions::Warning(QorDebug::Game, "heard");
  QorDebugExtensions::SetEnabled(QorDebug::Audio, false);
  QorDebugExtensions::Log(QorDebug::Audio, "unheard");
  QorDebugExtensions::SetEnabled(QorDebug::Localization, true);
  // An object passed ahead of the text is logged by its type name.
  QorDebugExtensions::Log(QorDebug::Localization, QorSettingsData{}, " heard");

  EXPECT_EQ(app.Claim("unheard"), 0);
  EXPECT_EQ(app.Claim("Qor Audio ► heard"), 1);
  EXPECT_EQ(app.Claim("Qor Game ► heard"), 1);
  EXPECT_EQ(app.Claim("Qor Localization ► QorSettingsData heard"), 1);
}

}  // namespace
}  // namespace Qor
