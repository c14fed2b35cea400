/*
 * Shows warning panels in a small scene, answers them with a robot's taps, lets simulated time
 * pass, and checks what the listeners heard, which panel is current and when each is gone. The
 * main fixture opens its scene in SetUp, while the bare one leaves that to the test, so that a
 * replaced template can be written first. Listeners made by Note add to one diary text, so a
 * single comparison shows which were called, how often and in what order.
 */
#include "framework/ui/warning_panel.h"

#include "engine/device/device.h"
#include "framework/core/pause_manager.h"
#include "framework/localization/languages.h"
#include "tests/framework/ui/overlay_fixture.h"

namespace {

using namespace engine;
using Qor::WarningPanel;

struct WarningPanelTest : OverlayFixture {
  void SetUp() override { Open(); }

  std::string Message() { return robot.Find("Card/Message")->Get<ui::Text>()->text; }
  void TapWhenOpen(const play::Spot& spot) {
    app.Wait(0.4f);
    robot.Tap(spot);
  }
};

TEST_F(WarningPanelTest, AnAnswerIsHeardOnceAndClosesIt) {
  const auto panel = WarningPanel::Show("Sure?", false)->OnAccept(Note("yes "))->OnCancel(Note("no "));
  TapWhenOpen("Message");
  robot.Tap(kCorner);
  EXPECT_TRUE(WarningPanel::IsShown());

  robot.Tap("Accept");
  // IsShown turns false with the answer, but the panel lives on until its closing ends. The second
  // tap falls into that gap and must not add another "yes ".
  EXPECT_FALSE(WarningPanel::IsShown());
  robot.Tap(play::Spot("Accept").Middle());
  EXPECT_TRUE(panel) << "it is still closing";
  app.Wait(0.6f);
  EXPECT_FALSE(panel);
  EXPECT_EQ(diary, "yes ");
}

TEST_F(WarningPanelTest, ItStaysWhenAskedTo) {
  WarningPanel::ShowNoConnection()
      ->OnAccept(Note("yes "), false)
      ->OnFadeClick({}, true)
      ->OnFadeClick(Note("off "), false);
  // The picture answers as the accept button does; this tap is what writes "yes ".
  TapWhenOpen("Picture");
  robot.Tap(kCorner);
  EXPECT_EQ(diary, "yes off ");
  EXPECT_TRUE(WarningPanel::IsShown());

  const auto picture = robot.Find("Card/Picture")->Get<ui::Image>();
  EXPECT_TRUE(picture->picture);
  // The picture swings between 0.25 and 1. Exact equality needs a frame that lands on each end of
  // the swing, not one that steps past it.
  EXPECT_TRUE(app.Until([&] { return picture->color.a == 0.25f; }, 1));
  EXPECT_TRUE(app.Until([&] { return picture->color.a == 1; }, 1.1f));
}

TEST_F(WarningPanelTest, PanelsBeneathTheFadeTakeTurns) {
  const auto first = WarningPanel::Show("first", false)->SetEndlessProgress();
  const auto second = WarningPanel::Show("second", false);
  EXPECT_EQ(Message(), "second");
  EXPECT_FALSE(first->GetObject().IsActive());
  // No panel is made here, since the call hands back the one already shown.
  EXPECT_EQ(WarningPanel::ShowWarningTryLater(), second);

  second->HideMessage();
  app.Wait(1);
  EXPECT_EQ(WarningPanel::Instance(), first);
  EXPECT_EQ(first->GetObject().Find("Body")->LocalScale().x, 1);
  const auto ring = robot.Find("Progress")->Get<ui::Image>();
  const float amount = ring->FillAmount();
  app.Frames(7);
  EXPECT_NE(ring->FillAmount(), amount);

  // With true the new panel is laid over the current one, which stays active; with false, as
  // above, the current one is put out of sight until its turn comes again.
  const auto above = WarningPanel::Show("above", true);
  EXPECT_TRUE(first->GetObject().IsActive());
  EXPECT_GT(above->GetObject().SiblingIndex(), first->GetObject().SiblingIndex());
}

TEST_F(WarningPanelTest, ATimedCloseCountsRealTime) {
  // Under a pause, a delay counted in game time would not run out. The check at 2.9 s falls just
  // before the 3 s are up, and 3.7 s leaves 0.7 s for the closing.
  Qor::PauseManager::SetPause(true);
  const auto panel = WarningPanel::Show(true)->HideMessage(3);
  app.Wait(2.9f);
  EXPECT_TRUE(WarningPanel::IsShown());
  app.Wait(0.8f);
  EXPECT_FALSE(panel);
}

TEST_F(WarningPanelTest, TheCheckBoxTellsOnlyItsLastListenerOfChanges) {
  const auto panel = WarningPanel::Show(true)->SetToggle("Old", {&owner, [&](bool) { diary += "old "; }}, false);
  // Without a starting value the box is on, so one tap gives "off ". Turning it on from the first
  // call's false is not reported to either listener.
  panel->SetToggle("New", {&owner, [&](bool on) { diary += on ? "on " : "off "; }});
  TapWhenOpen("Choice");
  // Starts as the opposite of the expected answer, so the false below must have been written by
  // the call.
  bool value = true;
  EXPECT_TRUE(panel->TryGetToggleValue(value));
  EXPECT_FALSE(value);
  EXPECT_EQ(diary, "off ");
}

TEST_F(WarningPanelTest, TheWaitNoticeSpinsUntilItGetsAFigureAndClosesOnTheBackground) {
  Languages::SetLanguage(Languages::Language::Russian);
  const auto panel = WarningPanel::ShowPleaseWait();
  EXPECT_EQ(Message(), "Пожалуйста, подождите");
  const auto ring = robot.Find("Progress");
  app.Frames(30);
  // The ring turns one degree a frame.
  EXPECT_NEAR(ring->LocalAngle(), 30, 0.01);

  panel->SetProgress(0.4f);
  app.Frames();
  const float angle = ring->LocalAngle();
  app.Frames(30);
  EXPECT_EQ(ring->LocalAngle(), angle);
  EXPECT_EQ(ring->Get<ui::Image>()->FillAmount(), 0.4f);

  robot.Tap(kCorner);
  EXPECT_FALSE(WarningPanel::IsShown());
}

TEST_F(WarningPanelTest, TheUpdateNoticeStaysOnlyWhereItCanOpenTheStore) {
  Device& device = Device::Current();
  device.platform = Platform::Android;
  WarningPanel::ShowUpdateApplication();
  TapWhenOpen("Accept");
  EXPECT_TRUE(WarningPanel::IsShown());
  EXPECT_THAT(device.opened_links, testing::ElementsAre(testing::HasSubstr(device.app_id)));

  // The panel shown under Android is still up. The platform is read at the tap, so the same button
  // now closes it.
  device.platform = Platform::Linux;
  robot.Tap("Accept");
  EXPECT_FALSE(WarningPanel::IsShown());
}

using BareWarningPanelTest = OverlayFixture;

TEST_F(BareWarningPanelTest, WithoutItsTemplateEveryCallIsHarmless) {
  app.Write("resources/WarningPanel.template.yaml", "with: {Broken: }");
  Open();
  const auto panel = WarningPanel::ShowPleaseWait()->SetTitle("a")->SetToggle("b")->OnAccept({})->OnCancel({});
  panel->SetImage({}, true)->SetProgress(1);
  panel->HideProgressIndicator();
  // The failed template is reported once, however many calls are then made on the panel.
  EXPECT_EQ(app.Claim("Broken"), 1);
  EXPECT_EQ(app.Claim("Prefab not found"), 1);
  bool value;
  EXPECT_FALSE(panel->TryGetToggleValue(value));

  WarningPanel::Hide();
  app.Frames();
  EXPECT_FALSE(panel);
  // Hiding must take away the panel alone and leave the service container's object active.
  EXPECT_TRUE(Qor::ServiceContainer::gameObject()->IsActive());
}

}  // namespace
