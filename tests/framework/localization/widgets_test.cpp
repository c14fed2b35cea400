/*
 * Drives the language menu, toggles, labels and flag button as a player would, and checks that
 * they follow the current language. Scenes come from the project or are written inline as YAML; a
 * robot taps objects by name, and results are read back from the text and image components. A tap
 * on a flag changes the language, and labels, captions and voices follow from that.
 */
#include "engine/audio/speaker.h"
#include "framework/localization/lang_button.h"
#include "framework/localization/sliding_panel.h"
#include "services/audio/audio_controller.h"
#include "tests/framework/localization/language_fixture.h"
#include "tests/play/robot.h"

namespace {

using namespace engine;
using namespace Qor::Localization;
using enum Languages::Language;
using WidgetsTest = LanguageFixture;

// Both helpers need an object that can be found by name and carries the component, as nothing is
// checked before the dereference.
std::string TextOf(std::string_view object) { return FindObject(object)->Get<ui::Text>()->text; }
std::string FlagOf(std::string_view object) { return FindObject(object)->Get<ui::Image>()->picture.Name(); }

TEST_F(WidgetsTest, TheRussianFlagChangesLabelsAndVoiceAtOnceAndForGood) {
  CopySound("TestSounds/tone", "MultiLanguage/English/greeting");
  CopySound("TestSounds/two steps", "MultiLanguage/Russian/greeting");
  app.Start("LanguageMenu");
  play::Robot robot(app.App());
  EXPECT_EQ(TextOf("Label"), "Play");

  robot.Tap("Language");
  // Gives the menu time to slide open before a flag is tapped.
  robot.Wait(0.3f);
  robot.Tap("Russian");
  EXPECT_EQ(TextOf("Label"), "Играть");
  EXPECT_EQ(FlagOf("Language"), "Russian");
  Qor::AudioController::PlayVoice("greeting");
  const Clip russian = Clip::Load("Sounds/MultiLanguage/Russian/greeting");
  // The voice's speaker sits somewhere below the top of the kept scene, so its children are
  // searched for one that is playing this very clip.
  EXPECT_TRUE(std::ranges::any_of(scenes::Kept().Top().GetAllInChildren<Speaker>(), [&](const Ref<Speaker>& speaker) {
    return speaker->IsPlaying() && speaker->GetClip() == russian;
  }));

  // A new app starts with the device still set to English, so Russian here can only come from the
  // saved choice.
  app.Restart();
  app.Start("LanguageMenu");
  EXPECT_EQ(TextOf("Label"), "Играть");
  EXPECT_TRUE(FindObject("Russian")->Get<ui::Toggle>()->IsOn());
  EXPECT_FALSE(FindObject("English")->Get<ui::Toggle>()->IsOn());
}

TEST_F(WidgetsTest, ASecondTapTurnsTheMenuBackFromWhereItIs) {
  app.Start("LanguageMenu");
  play::Robot robot(app.App());
  const Ref<Object> panel = FindObject("Languages"), arrow = FindObject("Arrow");
  robot.Tap("Language");
  // This tap comes while the panel is still on its way, so it is caught between its closed place
  // at 0 and -300, and turns back from there without a jump.
  robot.Tap("Language");
  EXPECT_LT(panel->LocalPosition().y, 0);
  EXPECT_GT(panel->LocalPosition().y, -300);
  robot.Wait(0.3f);
  EXPECT_EQ(panel->LocalPosition(), Vec3{});
  EXPECT_EQ(arrow->LocalAngle(), 0);

  robot.Tap("Language");
  robot.Wait(0.3f);
  EXPECT_EQ(arrow->LocalAngle(), 180);
}

TEST_F(WidgetsTest, ALongMenuOpensAtTheCurrentLanguage) {
  app.Settings().language = "ru";
  app.Restart();
  // The drawer is cut to a height of 150 so that the list of languages has to scroll. It should
  // open already scrolled to Russian, at 0.
  app.StartWith(R"([{name: Canvas, with: {ui.Canvas: }, children: [
    {name: Menu, template: common/ui/language-menu,
     override: {Drawer/Languages: {with: {ui.Rect: {size: [124, 150]}}}}}]}])");
  app.Frames();
  FindFirst<SlidingPanel>()->ShowMenu();
  app.Frames(2);
  EXPECT_NEAR(FindFirst<ui::ScrollView>()->Scroll().y, 0, 0.001);
}

TEST_F(WidgetsTest, WhatCannotBeChosenIsHidden) {
  Configure("{available_languages: [English], locale_text_format: JsonSingleRoot}");
  app.StartWith(R"([{name: Canvas, with: {ui.Canvas: }, children: [
    {name: Menu, template: common/ui/language-menu},
    {name: Choice, with: {ui.Toggle: , Qor.Localization.LangToggle: {lang: Russian}}}]}])");
  // With English alone there is nothing to choose, so the whole menu goes, and so does the toggle
  // for the unavailable Russian.
  EXPECT_FALSE(FindObject("Menu"));
  EXPECT_FALSE(FindObject("Choice"));
}

TEST_F(WidgetsTest, LabelsKeepTheirOwnTextForAnUnknownKeyAndCatchUpWhenEnabled) {
  app.StartWith(R"([{name: Canvas, with: {ui.Canvas: }, children: [
    {name: Own, with: {ui.Text: {text: Mine}, Qor.Localization.LanguageTextKey: {text_key: unknown}}},
    {name: Old, with: {ui.Text: , Qor.Localization.LanguageText: }}]}])");
  // Held in a variable, so that the label can still be read while it is switched off.
  const Ref<Object> old = FindObject("Old");
  old->SetActive(false);
  Languages::SetLanguage(Russian);
  EXPECT_EQ(TextOf("Own"), "Mine");
  // A disabled label misses the change and still shows "Play"; enabling it brings the text up to
  // date.
  EXPECT_EQ(old->Get<ui::Text>()->text, "Play");
  old->SetActive(true);
  EXPECT_EQ(TextOf("Old"), "Играть");
}

TEST_F(WidgetsTest, TheButtonMakesAWorkingToggleForEachFlag) {
  // The list holds two flags, a null entry, and a picture whose name is no language. The last is
  // logged at the start, before a toggle is made.
  app.StartWith(R"([{name: Canvas, with: {ui.Canvas: , ui.Router: }, children: [
    {name: Row, with: {ui.Rect: {size: [400, 140]}, ui.Row: , ui.ToggleGroup: }, children: [{name: Stale}]},
    {name: Caption, at: [0, 200], with: {ui.Text: }},
    {name: Button, at: [0, -200], with: {ui.Image: , Qor.Localization.LangButton: {
      lang_array: [common/ui/flags#English, ~, common/ui/buttons#home, common/ui/flags#Russian],
      toggles_parrent: ../Row, toggle_prefab: common/ui/language-choice, language_text: ../Caption}}}]}])");
  EXPECT_EQ(app.Claim("Icon Key should be language name, but is: home"), 1);
  EXPECT_EQ(TextOf("Caption"), "Language: English");

  FindFirst<LangButton>()->SpawnToggles();
  app.Frames();
  // Two remain: "Stale" has been cleared away, and neither the null entry nor "home" got a toggle.
  EXPECT_EQ(FindObject("Row")->ChildCount(), 2);
  EXPECT_EQ(FlagOf("Russian"), "Russian");
  play::Robot(app.App()).Tap("Russian");
  EXPECT_EQ(TextOf("Caption"), "Язык: Русский");
}

}  // namespace
