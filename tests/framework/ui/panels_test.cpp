/*
 * Works the pause, dialogue, quit and settings panels as a player would, by taps, the back key and
 * trips to the background. The waits between steps let panels finish moving, since a tap during
 * the opening may be ignored. Results are read from global state, such as the clock, the audio
 * listener, the preferences and the device, as well as from what is on screen. Some tests restart
 * the app to see what was saved.
 */
#include "engine/audio/listener.h"
#include "engine/core/phase.h"
#include "engine/core/prefs.h"
#include "engine/device/device.h"
#include "engine/ui/router.h"
#include "framework/core/ads_interop.h"
#include "framework/core/pause_manager.h"
#include "framework/localization/languages.h"
#include "framework/ui/canvas_blocker.h"
#include "framework/ui/pause_panel.h"
#include "framework/ui/warning_panel.h"
#include "services/audio/audio_controller.h"
#include "tests/framework/ui/overlay_fixture.h"

namespace {

using namespace engine;
using Qor::PauseManager;
using Qor::WarningPanel;

struct PausePanelTest : OverlayFixture {
  void SetUp() override {
    Open("{template: common/ui/pause}");
    Qor::AudioController::PlayMusic("Loop 26 song");
  }

  // Waits for the panel to finish moving, then requires the clock, the sound, the panel and the
  // sleep timeout to agree, so that a pause cannot be half applied.
  void ExpectPaused(bool paused) {
    app.Wait(0.3f);
    EXPECT_EQ(clock::Scale(), paused ? 0 : 1);
    EXPECT_EQ(listener::IsPaused(), paused);
    EXPECT_EQ(Shows("Resume"), paused);
    EXPECT_EQ(Device::Current().SleepTimeout(), paused ? Device::kNeverSleep : 60);
  }
};

TEST_F(PausePanelTest, ItScalesInOverAFrozenGameAndIgnoresAHastySecondTap) {
  robot.Tap("Pause");
  const float scale = robot.Find("Pause panel/Body")->LocalScale().x;
  // Strictly between 0 and 1 means that the panel is caught while still growing, although game
  // time has stopped.
  EXPECT_TRUE(scale > 0 && scale < 1) << scale;
  // Comes too early and is ignored. The same tap closes the panel once it is fully open, while a
  // tap on the title inside it never does.
  robot.Tap(kCorner);
  ExpectPaused(true);
  robot.Tap("Title");
  ExpectPaused(true);
  robot.Tap(kCorner);
  ExpectPaused(false);
}

TEST_F(PausePanelTest, ThePauseOutlastsTheBackgroundAndTheBackKeyTogglesIt) {
  robot.Back();
  robot.Background(30);
  ExpectPaused(true);
  robot.Tap("Resume");
  ExpectPaused(false);
  // Both presses count even without a wait between them, so the game ends up running.
  robot.Back();
  robot.Back();
  ExpectPaused(false);
}

TEST_F(PausePanelTest, TheBackgroundLeavesAPauseOnlyWhenAskedTo) {
  robot.Background(30);
  ExpectPaused(false);
  // By default a trip to the background leaves no pause behind; with this off, the player comes
  // back to a paused game.
  robot.Find<Qor::PausePanel>()->IgnoreApplicationPause(false);
  robot.Background(30);
  ExpectPaused(true);
}

TEST_F(PausePanelTest, ItStaysShutBehindAnAdAndNeverLeavesTheGamePaused) {
  Qor::ADS::Core::AdsInterop::SetFullscreenAdVisible(true);
  // The game is paused while the ad is up, but the panel stays hidden. Disabling the panel must
  // lift the pause, as nothing would be left on screen to end it.
  PauseManager::SetPause(true);
  app.Wait(0.3f);
  EXPECT_FALSE(Shows("Resume"));
  robot.Find<Qor::PausePanel>()->SetEnabled(false);
  EXPECT_FALSE(PauseManager::IsPaused());
}

TEST_F(PausePanelTest, HomeLeadsToARunningMap) {
  app.Write("shell/map/Map.scene.yaml", "objects: []");
  // Restarting after writing the file lets the app find the new scene; it also drops the opened
  // objects, so SetUp has to run again.
  app.Restart();
  SetUp();
  robot.Tap("Pause");
  ExpectPaused(true);
  robot.Tap("Home");
  robot.UntilUncovered("Map");
  ExpectPaused(false);
}

using PanelsTest = OverlayFixture;

TEST_F(PanelsTest, ACoveredDialogueClosesOrWaits) {
  // The two dialogues differ only in disable_on_overlap_view, which decides whether being covered
  // closes one for good.
  Open(R"({template: common/ui/canvas, children: [
      {name: Closes, template: common/ui/dialogue,
       with: {Qor.DialoguePanel: {pannel: ./Body, blocker: ./Blocker, contains_external_links: true}}},
      {name: Waits, template: common/ui/dialogue,
       with: {Qor.DialoguePanel: {pannel: ./Body, blocker: ./Blocker, contains_external_links: true,
                                  disable_on_overlap_view: false}}}]})");
  for (const std::string name : {"Closes", "Waits"}) {
    robot.Find(name)->Get<Qor::DialoguePanel>()->TogglePannel();
    app.Wait(0.3f);
    EXPECT_TRUE(Shows(name + "/Body"));
    // The warning covers the dialogue for about half a second: the first check falls within that
    // time, the second well after it.
    WarningPanel::Show(false)->HideMessage(0.5f);
    app.Wait(0.3f);
    EXPECT_FALSE(Shows(name + "/Body"));
    app.Wait(1);
    EXPECT_EQ(Shows(name + "/Body"), name == "Waits");
  }
}

TEST_F(PanelsTest, TheQuitQuestionCoversOtherViewsUntilHalfASecondAfterAnyNo) {
  Open("{template: common/ui/quit}, {name: Banner, with: {Qor.OrderedGameObject: }}");
  // Three ways to say no: the button, a tap beside the panel and the back key. Each round asks
  // again, so a refusal must also leave the question ready for the next time.
  const std::function<void()> refusals[] = {[&] { robot.Tap("Cancel"); }, [&] { robot.Tap(kCorner); },
                                            [&] { robot.Back(); }};
  for (const auto& refuse : refusals) {
    robot.Back();
    app.Wait(0.4f);
    EXPECT_EQ(robot.Find("Message")->Get<ui::Text>()->text, "Do you want to quit?");
    refuse();
    // At 0.3 seconds the banner must still be hidden, and at 0.6 it must be back.
    app.Wait(0.3f);
    EXPECT_FALSE(Shows("Banner"));
    app.Wait(0.3f);
    EXPECT_TRUE(Shows("Banner"));
    EXPECT_FALSE(Shows("Message"));
  }
  EXPECT_FALSE(life::IsQuitting());
}

TEST_F(PanelsTest, AcceptingTheQuitQuestionQuitsWithThePreferencesSaved) {
  Open("{template: common/ui/quit}");
  // Nothing here saves the value, so finding it after the restart shows that quitting did.
  Prefs::SetInt("stars", 7);
  robot.Back();
  app.Wait(0.4f);
  robot.Tap("Accept");
  EXPECT_TRUE(life::IsQuitting());
  app.Restart();
  EXPECT_EQ(Prefs::GetInt("stars"), 7);
}

TEST_F(PanelsTest, TheSettingsChangeLanguageAndSoundForGood) {
  Open("{template: common/ui/settings}");
  robot.Tap("Settings");
  app.Wait(0.3f);
  robot.Tap("Sound");
  robot.Tap("Russian");
  app.Wait(0.1f);
  EXPECT_EQ(robot.Find("Title")->Get<ui::Text>()->text, "Настройки");
  EXPECT_EQ(robot.Find("Flag")->Get<ui::Image>()->picture.Name(), "Russian");
  robot.Tap("Close");
  app.Wait(0.3f);
  EXPECT_FALSE(Shows("Title"));

  app.Restart();
  // Opened without the settings panel, so the language and the muted sound must come from what was
  // stored, even though the fixture starts in "en".
  Open();
  EXPECT_EQ(Languages::GetLanguage(), Languages::Language::Russian);
  EXPECT_TRUE(Qor::AudioController::IsMuted());
}

TEST_F(PanelsTest, ABlockerAnnouncesItselfAndAPlugFollowsTheConnection) {
  Qor::CanvasBlocker::OnCanvasLocked() += {&owner, [&](bool locked) { diary += locked ? "locked " : "free "; }};
  Qor::CanvasBlocker::OnClick() += Note("click ");
  Open(R"({template: common/ui/canvas, children: [
      {name: Cover, with: {ui.Image: , Qor.CanvasBlocker: , Qor.NoInternetPlug: {plug: ./Plug}}, children: [{name: Plug}]}]})");
  const auto cover = robot.Find("Cover");
  // The cover takes the tap, reports the click and becomes the selected object.
  robot.Tap(cover);
  EXPECT_TRUE(Shows("Plug"));
  EXPECT_EQ(ui::Router::Current()->Selected(), cover);

  Device::Current().reachability = Reachability::WiFi;
  // Gives the plug a little over a second to notice the connection.
  app.Wait(1.1f);
  EXPECT_FALSE(Shows("Plug"));
  cover->SetActive(false);
  Device::Current().reachability = Reachability::None;
  app.Wait(2);
  // Asks for the plug's own switch, because under a switched-off parent it would not be shown in
  // either case. It stays off, as a disabled cover no longer follows the connection.
  EXPECT_FALSE(cover->Find("Plug")->IsSwitchedOn());
  EXPECT_EQ(diary, "locked click free ");
}

}  // namespace
