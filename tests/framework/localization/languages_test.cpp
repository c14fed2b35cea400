/*
 * Checks how the current language is chosen, kept and announced, and how sounds and texts are then
 * found for it. Tests write settings and resources, start the app, and call the static language
 * and manager functions. Log entries are checked with Claim, which returns how many match and
 * takes them away, so a later Claim counts new ones.
 */
#include "engine/core/prefs.h"
#include "engine/device/device.h"
#include "framework/localization/localization_storage.h"
#include "tests/framework/localization/language_fixture.h"

namespace {

using namespace engine;
using enum Languages::Language;
using LanguagesTest = LanguageFixture;

TEST_F(LanguagesTest, TheSavedChoiceOrElseTheDeviceDecides) {
  Configure("available_languages: [Spanish, English, Russian, Hindi]");
  // With None saved, the device decides. Unchecked detection may give a language the project
  // lacks; the checked one replaces it, so "uk" gives Ukrainian and then Russian, while "de" gives
  // German and then English. A saved Russian beats a German device, but a saved French, not being
  // available, gives way to the device even unchecked.
  const struct {
    std::string device;
    Language saved, unchecked, checked;
  } cases[] = {{"uk", None, Ukrainian, Russian}, {"de", None, German, English},  {"de", Russian, Russian, Russian},
               {"ru", French, Russian, Russian}, {"ca", None, Spanish, Spanish}, {"zh-tw", None, Chinese, English},
               {"hi", None, Hindi, Hindi},       {"xx", None, English, English}};
  for (const auto& [device, saved, unchecked, checked] : cases) {
    Device::Current().language = device;
    Prefs::SetInt("CurrentLanguage", static_cast<int>(saved));
    EXPECT_EQ(Languages::DetectLanguage(false), unchecked) << device;
    EXPECT_EQ(Languages::DetectLanguage(true), checked) << device;
  }

  // The last case still holds here: device "xx" and nothing saved. On Linux the unchecked result
  // is a value whose name reads "42", and the check turns it into English.
  Device::Current().platform = Platform::Linux;
  EXPECT_EQ(NameOf(Languages::DetectLanguage(false)), "42");
  EXPECT_EQ(Languages::DetectLanguage(true), English);
}

TEST_F(LanguagesTest, TheFirstLanguageOutlastsAChangeOfTheDevices) {
  // This first start, on an English device, settles the language. The Russian device after the
  // restart comes too late to change it.
  app.StartWith("[]");
  app.Settings().language = "ru";
  app.Restart();
  app.StartWith("[]");
  EXPECT_EQ(Languages::GetLanguage(), English);
}

TEST_F(LanguagesTest, OnlyAvailableLanguagesAreChosen) {
  // The device's English is not in the list, so the start falls to German, the first entry.
  Configure("available_languages: [German, Russian]");
  app.StartWith("[]");
  EXPECT_EQ(Languages::GetLanguage(), German);
  std::vector<Language> announced;
  Languages::OnLangChange() += {WholeRun(), [&](Language language) { announced.push_back(language); }};

  // Choosing the current language again is still announced. The name is matched with its case, so
  // "russian" does nothing; otherwise Russian would be announced twice.
  Languages::SetLanguage(German);
  Languages::SetLanguageByName("russian");
  Languages::SetLanguage(French);
  EXPECT_EQ(app.Claim("Language are not available for project French"), 1);
  Languages::SetLanguageByName("Russian");

  EXPECT_THAT(announced, testing::ElementsAre(German, Russian));
  // Russian is last in the list, so the next language wraps round to the first.
  EXPECT_EQ(Languages::GetNextLanguage(), German);
}

TEST_F(LanguagesTest, AVoiceIsFoundInAnyCaseAndHidesASoundOfItsName) {
  CopySound("TestSounds/tone", "NonLanguage/Ding");
  CopySound("TestSounds/tone", "MultiLanguage/English/ding");
  app.StartWith("[]");
  // Both sounds match "DING" when case is ignored, and the voice of the current language wins over
  // the common sound.
  EXPECT_EQ(Manager::GetSound("DING"), Clip::Load("Sounds/MultiLanguage/English/ding"));

  Languages::SetLanguage(Russian);
  EXPECT_EQ(Manager::GetSound("DING"), Clip::Load("Sounds/NonLanguage/Ding"));
  // The name is already taken by "Ding", so the clip is refused with a log entry and the common
  // sound stays.
  Manager::AddSound(Clip::Load("Sounds/MultiLanguage/English/ding"), false);
  EXPECT_EQ(app.Claim("Can't add sound [ding]"), 1);
  EXPECT_EQ(Manager::GetSound("ding"), Clip::Load("Sounds/NonLanguage/Ding"));

  EXPECT_FALSE(Manager::GetSound("dong"));
  EXPECT_EQ(app.Claim("Sound [dong] not found!"), 1);
  // An emptied table must still answer with an empty clip.
  Manager::storage()->nonlanguage_sounds.clear();
  EXPECT_FALSE(Manager::GetSound("dong"));
}

TEST_F(LanguagesTest, StartingUpOpensNoClip) {
  app.Write("resources/Sounds/MultiLanguage/English/broken.ogg", "no sound");
  app.StartWith("[]");
  app.Frames();
  EXPECT_EQ(app.Claim("cannot be played"), 0);
  // The file's name is known from the start, but its content is first read here, which is why the
  // error appears now.
  EXPECT_EQ(Manager::GetSound("broken").Length(), 0);
  EXPECT_EQ(app.Claim("cannot be played"), 1);
}

TEST_F(LanguagesTest, TextsArriveWithTheFirstTransition) {
  Configure("{locale_text_format: JsonSingleRoot, first_scene_name: LanguageMenu}");
  // Before the start even sounds are early: the answer is an empty clip and a log entry. After the
  // start sounds are there, but texts still give the caller's default until the transition to
  // LanguageMenu is through.
  EXPECT_FALSE(Manager::GetSound("victory"));
  EXPECT_EQ(app.Claim("You try to get the AudioClip [victory] early."), 1);

  app.Write("framework/InitScene.scene.yaml", "objects: []");
  app.Start();
  EXPECT_TRUE(Manager::GetSound("victory"));
  EXPECT_EQ(Manager::GetString("play_btn", "Go"), "Go");
  EXPECT_EQ(app.Claim("You try to get the string [play_btn] early."), 1);

  ASSERT_TRUE(app.Until([] { return scenes::Active().Name() == "LanguageMenu"; }));
  EXPECT_EQ(Manager::GetString("play_btn", "Go"), "Play");
}

TEST_F(LanguagesTest, TheContentCheckFindsWhatALanguageLacks) {
  app.Write("resources/Texts/english.json", R"({"data": [{"key": "a", "text": "A"}, {"key": "a", "text": ""}]})");
  app.Write("resources/Texts/russian.json", R"({"data": [{"key": "a", "text": "А"}, {"key": "b", "text": "Б"}]})");
  CopySound("TestSounds/tone", "MultiLanguage/Russian/lonely");
  app.Write("sign.yaml", "with: {Qor.Localization.LanguageTextKey: {text_key: c}}");
  Configure("{locale_text_format: JsonSingleRoot, localized_text_path: {prefix: Texts/}}");
  app.StartWith("[]");

  // A registry with localization alone keeps the content checks of other modules out of the log.
  // The flaws to find are a repeated "a" whose second text is empty, a "b" and a voice that
  // English lacks, and a label asking for "c", which neither file has.
  Registry only_ours;
  Qor::RegisterLocalization(only_ours);
  only_ours.CheckContent();
  EXPECT_EQ(app.Claim(R"(Texts/english: "a" is there twice; "a" has no text)"), 1);
  EXPECT_EQ(app.Claim(R"(Texts/russian: "b" is missing in English)"), 1);
  EXPECT_EQ(app.Claim("Russian/lonely: is missing in English"), 1);
  EXPECT_EQ(app.Claim(R"(sign.yaml:1: no text "c")"), 1);
  app.Claim("no text");  // the game's own labels
}

}  // namespace
