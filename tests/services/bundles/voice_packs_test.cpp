/*
 * Checks that the chosen language, its texts, its voice and the menu's flags stay in step while
 * language packs are downloaded, fail or are cancelled. Tests tap the menu or set the language
 * directly, shape the server's answer with Befall(), and end with ExpectSettledOn(), which
 * compares all these parts at once. The English and Russian packs hold different sounds under one
 * name, so Speaks() shows which pack is in use.
 */
#include "engine/ui/toggle.h"
#include "services/bundles/language_bundle_progress.h"
#include "services/bundles/localization_bundles.h"
#include "tests/play/robot.h"
#include "tests/services/bundles/packs_fixture.h"

namespace {

using namespace engine;
using enum Languages::Language;

class VoicePacksTest : public PacksFixture {
 protected:
  VoicePacksTest() { Launch(); }

  static const ui::Image& ImageOf(std::string_view object) { return *FindObject(object)->Get<ui::Image>(); }
  // The storage is also ready after a failed switch, so this doesn't say which language won. The
  // three frames let the widgets catch up with it.
  [[nodiscard]] bool BecomesReady() {
    const bool ready = app.Until([] { return Manager::storage()->IsLanguageReady(); }, 120);
    app.Frames(3);
    return ready;
  }

  void OpenMenu() {
    StartUp();
    Tap("Language");
    app.Wait(0.3f);
  }
  void Tap(const char* object) { play::Robot(app.App()).Tap(object); }

  // Holds for a finished switch and a refused one alike: the menu's mark, the flag and the voice
  // must agree, and the half-filled flag must be gone. Needs the menu's objects in the scene.
  void ExpectSettledOn(Language language) {
    ASSERT_TRUE(BecomesReady());
    EXPECT_EQ(Languages::GetLanguage(), language);
    EXPECT_EQ(Manager::loaded_text_lang(), language);
    EXPECT_TRUE(Speaks(language == English ? kTone : kSteps));
    EXPECT_TRUE(FindObject(NameOf(language))->Get<ui::Toggle>()->IsOn());
    EXPECT_EQ(ImageOf("Language").picture.Name(), NameOf(language));
    EXPECT_EQ(ImageOf("Language").color, kWhite);
    EXPECT_FALSE(ImageOf("Coming flag").IsEnabled());
  }
};

TEST_F(VoicePacksTest, TheFirstStartDownloadsAndAnOfflineOneSpeaksFromTheCache) {
  app.Settings().language = "uk";
  // The constructor has already launched an app, so a new one is needed to start with the changed
  // language.
  Launch();
  StartUp();
  ExpectSettledOn(Russian);

  server.Stop();
  Launch();
  Device::Current().reachability = Reachability::None;
  StartUp();
  ExpectSettledOn(Russian);
  EXPECT_TRUE(Manager::GetSound("Button - Click"));
  // One request for the Russian pack and one for the shared one, both from the first start. The
  // second start adds none.
  EXPECT_EQ(server.Visits().size(), 2u);
}

TEST_F(VoicePacksTest, ATapFillsTheFlagAndChangesTheVoice) {
  OpenMenu();
  Befall("russian.locale", Mishap::Stall);
  Tap("Russian");
  // The stall halts at half, so the fill passes 0.4 and stays below full. Until the pack has come,
  // the old voice is kept.
  ASSERT_TRUE(app.Until([] { return ImageOf("Coming flag").FillAmount() > 0.4f; }));
  EXPECT_TRUE(ImageOf("Coming flag").IsEnabled());
  EXPECT_EQ(ImageOf("Coming flag").picture.Name(), "Russian");
  EXPECT_NE(ImageOf("Language").color, kWhite);
  EXPECT_TRUE(Speaks(kTone));

  // Takes back the switch while its download is still stalled. The next tap on Russian then has to
  // begin afresh, and going back to English costs no second download.
  Tap("English");
  ExpectSettledOn(English);
  Befall("russian.locale", Mishap::None);
  Tap("Russian");
  ExpectSettledOn(Russian);
  EXPECT_EQ(DownloadsOf("english.locale"), 1);
}

TEST_F(VoicePacksTest, AFailedSwitchKeepsTheOldLanguageAndALaterTapTriesAgain) {
  StartUp();
  Befall("russian.locale", Mishap::ServerError);
  Languages::SetLanguage(Russian);  // with no menu open to set its mark back
  ASSERT_TRUE(BecomesReady());
  EXPECT_EQ(Languages::GetLanguage(), English);
  EXPECT_TRUE(app.Claim("Load error"));

  Tap("Language");
  app.Wait(0.3f);
  for (const Mishap mishap : {Mishap::ServerError, Mishap::Stall, Mishap::NotFound}) {
    Befall("russian.locale", mishap);
    Tap("Russian");
    ExpectSettledOn(English);
    // The bool is compared as a number: one error for the server error and the stall, none for a
    // pack that isn't found.
    EXPECT_EQ(app.Claim("Load error"), mishap != Mishap::NotFound);
  }
  Device::Current().reachability = Reachability::None;
  Tap("Russian");
  ExpectSettledOn(English);

  Device::Current().reachability = Reachability::WiFi;
  Befall("russian.locale", Mishap::None);
  Tap("Russian");
  ExpectSettledOn(Russian);
}

TEST_F(VoicePacksTest, GoingBackWhileTheNewClipsAreUnpackedLeavesTheRightVoice) {
  // A hundred more clips stretch the unpacking over many frames, so that the test can step in
  // halfway.
  for (int i = 0; i < 100; ++i) packs[1].assets.push_back(SoundPack("", std::to_string(i), kTone).assets[0]);
  Publish();
  StartUp();
  Languages::SetLanguage(Russian);
  // The moment when the old clips have gone and the new greeting isn't there yet.
  ASSERT_TRUE(app.Until([] { return !Manager::GetSound("greeting"); }));
  Languages::SetLanguage(English);
  // Time for leftovers of the Russian unpacking to show up, in case they would still replace the
  // English voice.
  app.Wait(2);
  ExpectSettledOn(English);
}

TEST_F(VoicePacksTest, TheMainLanguageStandsInForAFirstOneWithoutAPack) {
  app.Settings().language = "de";
  Launch();
  StartUp();
  ExpectSettledOn(English);
  // The missing German pack is asked for once: not being found is no reason to try again.
  EXPECT_EQ(DownloadsOf("german.locale"), 1);
}

TEST_F(VoicePacksTest, WithTheServerGoneTheGameStartsSilentButWithItsTexts) {
  server.Stop();
  StartUp();
  // Four tries for each of the two packs that the start needs, the language's and the shared one.
  EXPECT_EQ(app.Claim("Load error"), 8);
  EXPECT_EQ(app.Claim("InitNonLanguage failure - AssetBundle is null!"), 1);
  EXPECT_TRUE(Manager::storage()->IsLanguageReady());
  EXPECT_EQ(Manager::GetString("play_btn"), "Play");
  EXPECT_FALSE(Manager::GetSound("greeting"));
}

TEST_F(VoicePacksTest, WithPacksOffNothingIsFetchedAndTheirWidgetsGo) {
  // Leaves out the switch and the server's address that the fixture had set. It must come before
  // Launch() to count for the new app.
  Configure("{locale_text_format: JsonSingleRoot, first_scene_name: LanguageMenu}");
  Launch();
  StartUp();
  EXPECT_FALSE(FindFirst<Qor::AssetBundles::LanguageBundleProgress>());
  EXPECT_FALSE(ImageOf("Coming flag").IsEnabled());
  EXPECT_THAT(server.Visits(), testing::IsEmpty());
}

}  // namespace
