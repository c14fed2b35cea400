/*
 * Publishes content packs into a temporary folder, serves them over HTTPS and runs an app that is
 * configured to fetch them. The constructor only prepares files and settings; a test calls
 * Launch() for a new app and then StartUp() to run it as far as the menu. Changes to `packs` reach
 * the server with Publish().
 */
#pragma once

#include "engine/net/pack_builder.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/scenes/scene_loader_base.h"
#include "services/bundles/bundles_manager.h"
#include "tests/framework/localization/language_fixture.h"
#include "tests/support/https/https_server.h"

/// A phone with content packs on, and a server that has them. "greeting" is another sound in each language.
class PacksFixture : public LanguageFixture {
 protected:
  using Mishap = HttpsServer::Mishap;
  using Names = std::vector<std::string>;

  static constexpr std::string_view kTone = "TestSounds/tone", kSteps = "TestSounds/two steps";

  PacksFixture() {
    // Tests replace packs by their place in this list: 0 is English, 1 is Russian and 2 holds the
    // sounds shared by all languages.
    packs = {SoundPack("english.locale", "greeting", kTone), SoundPack("russian.locale", "greeting", kSteps),
             SoundPack("nonlanguage.locale", "Button - Click", kTone)};
    Publish();
    app.Write("framework/InitScene.scene.yaml", "objects: []");
    Configure(fmt::format(R"({{asset_bundle_storage_enabled: true, global_bundle_storage_path: "{}",
                               locale_text_format: JsonSingleRoot, first_scene_name: LanguageMenu}})",
                          server.Address("/main/")));
  }

  static engine::PackArchive SoundPack(std::string name, std::string clip, std::string_view sound) {
    return {std::move(name), {{engine::AssetKind::Clip, std::move(clip), *engine::content::Resource(sound, ".ogg")}}};
  }

  void Publish(const std::string& root = "main") {
    engine::PublishPacks(packs, site.Path() / root / "AndroidBundles");
    // Serves the whole site folder, so each root, such as "main" or "spare", is the first part of
    // the address.
    server.ServeFolder(site.Path());
  }

  std::string AddressOf(const std::string& pack) const { return server.Address("/main/AndroidBundles/" + pack); }
  void Befall(const std::string& pack, Mishap mishap) { server.SetMishap(mishap, "/main/AndroidBundles/" + pack); }

  // Matches the end of the address, so a pack's name or the folder's name will do. It counts since
  // the server was made; Launch() doesn't reset it.
  int DownloadsOf(std::string_view pack) const {
    return static_cast<int>(
        std::ranges::count_if(server.Visits(), [&](const auto& visit) { return visit.target.ends_with(pack); }));
  }

  /// A new app, not yet started, with that "AssetBundlesSettings".
  void Launch(std::string_view settings = "{}") {
    // The settings are written before the restart so that the new app finds them. The trust in the
    // server and the subscription below come after it, as they have to be set up again for the new
    // app.
    app.Write("resources/AssetBundlesSettings.yaml", settings);
    app.Restart();
    server.Trust();
    events.clear();
    Qor::AnalyticsManager::OnLogEvent() +=
        {engine::WholeRun(), [this](const std::string& name, const Qor::AnalyticsManager::Fields& fields) {
           // The first field of this event is taken to be text; std::get would throw for another
           // type.
           if (name == "DownloadFromServer") events.push_back(std::get<std::string>(fields.at(0).value));
         }};
  }

  // Being in the scene isn't enough: the transition has to be over too. The further second lets
  // work that begins on arrival get going, and it also passes after a failure.
  [[nodiscard]] bool ArrivesIn(std::string_view scene, float limit = 60) {
    const bool arrived = app.Until(
        [&] { return engine::scenes::Active().Name() == scene && !Qor::SceneLoaderBase::IsLoadingLevel(); }, limit);
    app.Wait(1);
    return arrived;
  }

  void StartUp() {
    app.Start();
    ASSERT_TRUE(ArrivesIn("LanguageMenu"));
  }

  // Compares decoded samples, because "greeting" has the same name in each language and the name
  // wouldn't tell which pack it came from.
  static bool Speaks(std::string_view sound) {
    return Manager::GetSound("greeting").Decode() == engine::Clip::Load(sound).Decode();
  }

  // Declared before `server`, so the folder is still there until the server has gone.
  engine::TemporaryFolder site;
  HttpsServer server;
  std::vector<engine::PackArchive> packs;
  /// What analytics has been told of downloads.
  Names events;
};
