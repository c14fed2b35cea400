/*
 * Tests the layer above single loaders: the manifest that lists the packs, the managed packs that
 * follow scenes, and the widgets that show or update them. Most tests change `packs`, publish
 * them, launch with some settings and then start the app, in that order, because each start works
 * with what was written and published before it. Visits to the server add up over launches, so a
 * count covers the whole test.
 */
#include "engine/core/clock.h"
#include "engine/core/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/play/robot.h"
#include "tests/services/bundles/packs_fixture.h"

namespace {

using namespace engine;
using namespace Qor::AssetBundles;
using enum Languages::Language;
using Qor::SceneLoaderBase;
using testing::ElementsAre;

using ManifestTest = PacksFixture;

TEST_F(ManifestTest, IsNotFetchedUnlessSwitchedOn) {
  Launch();
  StartUp();
  EXPECT_EQ(MainManifest::GetState(), MainManifest::State::NotFound);
  EXPECT_EQ(DownloadsOf("/AndroidBundles"), 0);
}

TEST_F(ManifestTest, IsFetchedAfreshEveryWeekWhenOnlineAndThenBringsOnlyWhatHasChanged) {
  // One more run of the app, some days later. The network state and the date are set between
  // Launch() and StartUp(), so that they hold when the manifest is looked for. Returns the version
  // number kept with the cached manifest.
  const auto start_after = [&](int days, Reachability reachability = Reachability::WiFi) {
    Launch("manifest_state: CheckAll");
    Device::Current().reachability = reachability;
    clock::SkipCalendar(std::chrono::days(days));
    StartUp();
    EXPECT_EQ(MainManifest::GetState(), MainManifest::State::Loaded);
    return Prefs::GetInt("MainManifestCacheVersion");
  };
  Prefs::SetInt("MainManifestCacheVersion", 15);
  // The first fetch sets the stored number to 1 whatever stood there; it doesn't count on from 15.
  EXPECT_EQ(start_after(0), 1);

  packs[0] = SoundPack("english.locale", "greeting", kSteps);
  Publish();
  // After three days the cached manifest still serves, so the newly published pack goes unnoticed.
  // After eight days offline it serves as well, and the old sound is heard. With eight days and a
  // network it is fetched and counted up to 2.
  EXPECT_EQ(start_after(3), 1);
  EXPECT_EQ(start_after(8, Reachability::None), 1);
  EXPECT_TRUE(Speaks(kTone));
  EXPECT_EQ(start_after(8), 2);
  EXPECT_TRUE(Speaks(kSteps));
  // The manifest's address ends with the folder's name, so this counts manifests and no packs.
  EXPECT_EQ(DownloadsOf("/AndroidBundles"), 2);
  EXPECT_EQ(DownloadsOf("nonlanguage.locale"), 1);
}

TEST_F(ManifestTest, DecidesWhichLanguagesAreOffered) {
  // Takes the place of the Russian pack, so the server now offers English and German. The player's
  // "ru" has no pack and gives way to English.
  packs[1].name = "german.locale";
  packs.push_back({"art"});  // shorter than ".locale"
  Publish();
  app.Settings().language = "ru";
  Launch("manifest_state: CheckLanguages");
  StartUp();
  EXPECT_THAT(Languages::available_languages(), testing::UnorderedElementsAre(English, German));
  EXPECT_EQ(Languages::GetLanguage(), English);

  Languages::SetLanguage(Russian);
  EXPECT_EQ(Languages::GetLanguage(), English);
  EXPECT_EQ(DownloadsOf("russian.locale"), 0);

  Names others;
  // The manifest is already loaded, so the callback runs within this call and `others` is filled
  // by the next line.
  MainManifest::GetManifest({WholeRun(), [&](const Manifest& m) { MainManifest::GetAvailableInManifes(m, &others); }});
  // "nonlanguage.locale" has the ending of a language pack but names no language, so it is listed
  // with the other packs.
  EXPECT_THAT(others, testing::UnorderedElementsAre("nonlanguage.locale", "art"));
}

class ManagedPacksTest : public PacksFixture {
 protected:
  ManagedPacksTest() {
    packs.push_back(Notes("posters", "first"));
    packs.push_back(Notes("songs", "la"));
    // The base class published before these two were added, so the server needs the list again.
    // They are packs[3] and packs[4] there.
    Publish();
    for (const std::string scene : {"A", "B", "C"}) app.Write(scene + ".scene.yaml", "objects: []");
  }

  static PackArchive Notes(std::string name, std::string text) { return {name, {{AssetKind::Text, "note", text}}}; }

  /// `posters` and `songs` are further settings of those packs.
  void LaunchWith(std::string_view posters, std::string_view songs = "", std::string_view logic = "Disabled") {
    // The order of this list sets the numbers used with GetBundle() and in the widgets: 2 is
    // `posters` and 3 is `songs`. These differ from the places in `packs`. Doubled braces are
    // literal ones to fmt.
    Launch(fmt::format(R"({{manifest_state: {}, bundles: [{{path: {{prefix: main, postfix: .locale}}, localized: true}},
                            {{path: {{prefix: main, postfix: nonlanguage.locale}}}},
                            {{path: {{prefix: main, postfix: posters}}, {}}},
                            {{path: {{prefix: main, postfix: songs}}, {}}}]}})",
                       logic, posters, songs));
  }

  static ManagedBundle& Posters() { return *BundlesManager::GetBundle("posters"); }

  static std::string Note() {
    std::string text;
    return Posters().TryLoadAsset("note", text) ? text : "not loaded";
  }

  void GoTo(std::string_view scene) {
    SceneLoaderBase::SwitchToScene(scene);
    ASSERT_TRUE(ArrivesIn(scene));
  }
};

TEST_F(ManagedPacksTest, APackIsInMemoryForTheScenesThatNeedIt) {
  LaunchWith("dependentScenesArray: [A, B], unloadOnOtherScenes: true", "dependentAllScenes: true");
  StartUp();
  EXPECT_TRUE(BundlesManager::GetBundle(3)->isLoaded());
  // From A to B the pack stays, in C it is unloaded, and the last B loads it again. That comes
  // from the cache, hence a single download for the whole tour.
  for (const auto& [scene, note] :
       {std::pair{"C", "not loaded"}, {"A", "first"}, {"B", "first"}, {"C", "not loaded"}, {"B", "first"}}) {
    GoTo(scene);
    EXPECT_EQ(Note(), note) << scene;
  }
  EXPECT_EQ(DownloadsOf("posters"), 1);
}

TEST_F(ManagedPacksTest, BackgroundLoadsFollowTheStartUpOneAfterAnother) {
  Befall("posters", Mishap::Stall);
  LaunchWith("awakePrepare: true", "awakePrepare: true");
  StartUp();
  EXPECT_EQ(DownloadsOf("posters"), 1);
  // The stalled first pack holds up the second. Once the stall is lifted, the first still has to
  // time out, which is the one error claimed below, and try again before `songs` gets its turn.
  EXPECT_EQ(DownloadsOf("songs"), 0);

  Befall("posters", Mishap::None);
  ASSERT_TRUE(app.Until([] { return BundlesManager::GetBundle("songs")->isLoaded(); }, 60));
  EXPECT_EQ(Note(), "first");
  EXPECT_EQ(app.Claim("Load error"), 1);
}

TEST_F(ManagedPacksTest, AfterAFailureALaterRequestLoadsAgainAndCallsBackOnce) {
  for (const bool with_transition : {false, true}) {
    LaunchWith("allowRestartAfterErrorAttemts: 0", "allowRestartAfterErrorAttemts: 0");
    StartUp();
    // Each pass uses another pack, because visits and the cache outlast the launch and would spoil
    // the second pass's count.
    const int index = with_transition ? 2 : 3;
    Names heard;
    const auto request = [&](const std::string& who) {
      const ManagedBundle::Listener note{
          WholeRun(), [&heard, who](const Bundle& pack) { heard.push_back(who + (pack ? "+" : "-")); }};
      (with_transition ? BundlesManager::LoadForNextScene : BundlesManager::LoadAsync)(index, note);
      // LoadForNextScene() loads during a change of scene, so each request is followed by one.
      // Alternating A and B makes sure that the scene really changes.
      GoTo(scenes::Active().Name() == "A" ? "B" : "A");
      app.Wait(2);
    };
    server.SetMishap(Mishap::ServerError);
    request("first");
    server.SetMishap(Mishap::None);
    request("second");
    request("third");
    // Each listener is called once: a later success is not reported to the one that heard the
    // failure. The two downloads are the failed one and the second request's; the third request is
    // answered without another.
    EXPECT_THAT(heard, ElementsAre("first-", "second+", "third+"));
    EXPECT_EQ(DownloadsOf(with_transition ? "posters" : "songs"), 2);
    EXPECT_EQ(BundlesManager::GetBundle(index)->progress(), 1);
    EXPECT_EQ(app.Claim("Load error"), 1);
  }
}

TEST_F(ManagedPacksTest, WidgetsShowADownloadAndThenItsPicture) {
  const auto png = site.Path() / "art/poster.png";
  std::filesystem::create_directory(png.parent_path());
  // Makes a picture file out of one the app already has, so that a pack can be gathered from a
  // folder with "poster" in it.
  ASSERT_TRUE(SavePng(Picture::Load("common/ui/flags#Russian").ReadPixels(), png));
  packs[3] = GatherPack("posters", png.parent_path());
  Publish();
  app.Write("A.scene.yaml", R"(objects: [{name: Canvas, with: {ui.Canvas: }, children: [
    {name: Percent, with: {ui.Text: , Qor.AssetBundles.BundleLoadingProgress: {bundle: 2, percent: .}}},
    {name: Poster, with: {ui.Image: , Qor.AssetBundles.ImageFromBundle: {bundle: 2, sprite_name: poster}}}]}])");
  LaunchWith("");
  StartUp();
  GoTo("A");
  const auto percent = FindObject("Percent")->Get<ui::Text>();
  const auto poster = FindObject("Poster");
  EXPECT_EQ(percent->text, "0%");
  EXPECT_FALSE(poster->Get<ui::Image>()->picture);

  Befall("posters", Mishap::Stall);
  Posters().LoadAsync();
  // The stall halts at about half, and rounding may show either number.
  EXPECT_TRUE(app.Until([&] { return percent->text == "49%" || percent->text == "50%"; }));
  Befall("posters", Mishap::None);
  EXPECT_TRUE(app.Until([&] { return percent->text == " " && Posters().isLoaded(); }, 60));
  EXPECT_EQ(app.Claim("Load error"), 1);
  // The widget looks for its picture when it is enabled. It was first enabled before the pack was
  // loaded, so it has to be switched off and on.
  poster->SetActive(false);
  poster->SetActive(true);
  EXPECT_TRUE(poster->Get<ui::Image>()->picture);
}

TEST_F(ManagedPacksTest, TheUpdateButtonFetchesTheNewestPacksOnce) {
  app.Write("A.scene.yaml", R"(objects: [{name: Canvas, with: {ui.Canvas: , ui.Router: }, children: [
    {name: Update, with: {ui.Image: , Qor.AssetBundles.UpdateAssetBundlesButton: }}]}])");
  LaunchWith("dependentAllScenes: true", "", "CheckAll");
  StartUp();
  GoTo("A");
  packs[3] = Notes("posters", "second");
  Publish();

  // The reference turns false when its object is destroyed, which tells that the scene has been
  // left and loaded anew.
  const Ref<Object> button = FindObject("Update");
  play::Robot robot(app.App());
  robot.Tap("Update");
  robot.Tap("Update");
  robot.Until("the scene to load again", [&] { return !button; });
  EXPECT_EQ(Note(), "second");
  // One manifest for the start and one for the update: the second tap must not begin another.
  EXPECT_EQ(DownloadsOf("/AndroidBundles"), 2);
  EXPECT_TRUE(Speaks(kTone));
}

}  // namespace
