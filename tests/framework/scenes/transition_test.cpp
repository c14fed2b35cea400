/*
 * Runs scene changes from the request to the uncovered screen and checks what happens in which
 * order. Most tests register listeners or loadables first, start a change with SwitchToScene or
 * SimulateTransition, and then compare the diary, the cover's alpha and the current and previous
 * scene names. The stopping tests cut a change short at different moments and then make another
 * one, since a leftover lock would show up there. The in-place tests run a callback in the dark
 * instead of loading a scene.
 */
#include "engine/device/services/ads.h"
#include "engine/ui/router.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/core/ads_interop.h"
#include "framework/core/pause_manager.h"
#include "framework/core/qor_settings.h"
#include "framework/ui/warning_panel.h"
#include "tests/framework/scenes/scenes_fixture.h"

namespace {

using namespace Qor;
using ADS::Core::AdsInterop;
using SceneManagement::TransitionHandler;
using testing::ElementsAre;

// Slack in seconds for measured times, since a condition is noticed on a whole frame and not at
// the exact moment.
constexpr float kFewFrames = 0.06f;

using Transition = ScenesFixture;

// The diary gives the order: the screen goes dark, the obscured event fires with Hall still
// current and the cover at 1, the loadable runs, Yard loads, and the screen clears.
TEST_F(Transition, CoversThenRunsLoadablesThenLoadsThenUncovers) {
  const FadeWatch watch(diary);
  Loader::OnScreenObscured() +=
      {&owner, [&] { diary += fmt::format("{} at {} ", Loader::GetCurrentSceneName(), Cover()); }};
  engine::scenes::OnLoaded() += {&owner, [&](engine::Scene& scene) { diary += scene.Name() + " "; }};
  AsLoadable(NoteAfter(0.1f, "loadable "))->LoadForNextScene();

  Loader::SwitchToScene("Yard");
  // The call itself reports nothing; the work starts in later frames.
  EXPECT_EQ(diary, "");
  EXPECT_NEAR(TimeUntil(ShowsLoading), 0.5f, kFewFrames);

  // Loading counts as finished before the cover lifts, so at this point the screen is still dark
  // and swallows the tap.
  TimeUntil([] { return !Loader::IsLoadingLevel(); });
  EXPECT_FALSE(ShowsLoading());
  EXPECT_GT(Cover(), 0.9f);
  EXPECT_FALSE(TapPutsLampOut());

  robot.UntilUncovered("Yard");
  EXPECT_EQ(diary, "dark Hall at 1 loadable Yard visible ");
  EXPECT_EQ(Loader::GetPreviousSceneName(), "Hall");
  EXPECT_TRUE(TapPutsLampOut());
}

// The pause stops game time, so a change that waited on scaled time would never arrive. The
// lower-case "yard" also shows that scene names match regardless of case.
TEST_F(Transition, ProgressPassesHalfBeforeTheSceneWakesEvenWhilePaused) {
  float progress = 0, at_waking = 0;
  Loader::OnLoadProgressChange() += {&owner, [&](float value) { progress = value; }};
  engine::scenes::OnLoaded() += {&owner, [&](engine::Scene&) { at_waking = progress; }};
  PauseManager::SetPause(true);
  Go("yard");
  EXPECT_GT(at_waking, 0.5f);
  EXPECT_EQ(progress, 1);
}

// The empty name and "None" are both refused, which makes two messages. A second request during a
// change returns the handler already running, so Stall is not queued; a handler that has finished
// cannot be applied again.
TEST_F(Transition, RefusesNoSceneASecondSwitchAndAUsedHandler) {
  EXPECT_FALSE(Loader::SwitchToScene(""));
  EXPECT_FALSE(Loader::SwitchToScene("None"));
  EXPECT_EQ(app.Claim("Switch to Null scene is impossible!"), 2);
  Loader::SetTargetScene("Yard");
  EXPECT_EQ(app.Claim("only when switching"), 1);

  const auto first = Loader::SwitchToScene("Yard");
  EXPECT_EQ(Loader::SwitchToScene("Stall"), first);
  EXPECT_EQ(app.Claim("There is still a transition"), 1);
  robot.UntilUncovered("Yard");

  EXPECT_FALSE(Loader::ApplyTransition(first));
  EXPECT_EQ(app.Claim("cannot be reused"), 1);
}

// The second change begins while the first is still uncovering. That first uncovering never
// completes, hence two "dark" entries but a single "visible".
TEST_F(Transition, MayStartWhileTheLastOneIsStillClearing) {
  const FadeWatch watch(diary);
  Loader::SwitchToScene("Yard");
  TimeUntil([] { return !Loader::IsLoadingLevel(); });
  Go("Stall");
  EXPECT_EQ(app.Claim("dimming operation is interrupted"), 1);
  EXPECT_EQ(diary, "dark dark visible ");
}

TEST_F(Transition, SettersHoldItBackAndSilenceIt) {
  float progress = 0;
  Loader::OnLoadProgressChange() += {&owner, [&](float value) { progress = value; }};
  Loader::OnScreenObscured() += Note("obscured");
  AsLoadable(NoteAfter(0, "loadable"))->LoadForNextScene();

  const auto transition = Loader::SwitchToScene("Yard");
  // Set before the next frame runs, so the new change has not yet acted on the defaults.
  transition->AllowSceneActivation(false).AllowScreenObscuredEvent(false).HandleILoadable(false).VisibleLoading(false);
  app.Wait(3);
  // Progress stops at 0.95 while activation is withheld, and the old scene stays active however
  // long the wait.
  EXPECT_FLOAT_EQ(progress, 0.95f);
  EXPECT_TRUE(Loader::IsSceneActive("hall"));
  EXPECT_FALSE(ShowsLoading());

  transition->AllowSceneActivation();
  robot.UntilUncovered("Yard");
  // Empty because neither the obscured event nor the loadable ran, even after the change was let
  // through.
  EXPECT_EQ(diary, "");
}

TEST_F(Transition, LoadablesCountTowardsTheAnimationTime) {
  // With an animation time of 2, work of 0.5 seconds fits inside it and the total stays 2. Work of
  // 3 seconds outlasts it, and the total becomes about 3.1, not 5. The second round switches from
  // Yard to Yard, which is allowed.
  for (const auto& [work, expected] : {std::pair{0.5f, 2.f}, {3.f, 3.1f}}) {
    AsLoadable(NoteAfter(work, ""))->LoadForNextScene();
    Loader::SwitchToScene("Yard", TransitionMethod::None, 5)->AnimationDuration(2);
    EXPECT_NEAR(TimeUntil([] { return !Loader::IsLoadingLevel(); }), expected, kFewFrames);
  }
}

// Lobby is the first scene named in the settings that the fixture writes.
TEST_F(Transition, UnknownSceneLeadsToTheFirstScene) { Go("Nowhere", "Lobby"); }

TEST_F(Transition, WithNothingToLoadATapClosesTheNoticeAndTheOldSceneGoesOn) {
  app.Write("resources/ProjectSettings.yaml", "first_scene_name: Missing");
  // Needed for the changed settings to take effect. Now neither the requested scene nor the first
  // scene exists, so the change has to end in the old one.
  Restart();
  Go("Nowhere", "Hall");
  EXPECT_EQ(app.Claim("First scene Missing are not found."), 1);
  EXPECT_TRUE(WarningPanel::IsShown());

  // This tap closes the notice and does not reach the lamp; after a second the same tap does.
  EXPECT_FALSE(TapPutsLampOut());
  app.Wait(1);
  EXPECT_TRUE(TapPutsLampOut());
  Go("Yard");
}

TEST_F(Transition, StoppedAtAnyMomentBeforeTheLoadItLoadsNothing) {
  AsLoadable(NoteAfter(2, "loadable"))->LoadForNextScene();
  // The loadable needs 2 seconds, so even the latest moment comes before the load could begin.
  for (const float moment : {0.f, 0.2f, 1.f}) {
    const auto transition = Loader::SwitchToScene("Yard");
    app.Wait(moment);
    TransitionHandler::Stop();
    EXPECT_FALSE(Loader::IsLoadingLevel());
    // Longer than the loadable's 2 seconds, so a load that was merely delayed would show up as a
    // changed scene name.
    app.Wait(3);
    EXPECT_EQ(Loader::GetCurrentSceneName(), "Hall") << moment;
    EXPECT_FALSE(ServiceFade::IsShown()) << moment;
  }
  Go("Yard");  // does not wait for ever for the loadable that was cut short
}

// By now the load is waiting for permission. Stopping releases it, so Yard still arrives, input
// has a router again, and the next change is not held up behind it.
TEST_F(Transition, StoppedWhileItHoldsItsSceneBackItBlocksNoLaterOne) {
  Loader::SwitchToScene("Yard")->AllowSceneActivation(false);
  app.Wait(2);
  TransitionHandler::Stop();
  robot.UntilUncovered("Yard", 1);
  EXPECT_TRUE(engine::ui::Router::Current());
  Go("Hall");
}

TEST_F(Transition, MayBeStoppedByItsOwnListener) {
  // Stop runs from inside the event that the change itself raises, so the change must cope with
  // ending in the middle of its own notification.
  Loader::OnScreenObscured() += &TransitionHandler::Stop;
  Go("Yard", "Hall");
  app.Wait(1);
  EXPECT_EQ(Loader::GetCurrentSceneName(), "Hall");
}

TEST_F(Transition, ViaEmptyDropsTheOldSceneBeforeTheLoadablesRun) {
  AsLoadable(NoteAfter(0.5f, ""))->LoadForNextScene();
  Loader::SwitchViaEmpty("Yard");
  // Falls after the screen went dark but within the loadable's half second, when the old scene is
  // already gone and the new one has not loaded.
  app.Wait(0.8f);
  EXPECT_EQ(Loader::GetCurrentSceneName(), "None");
  EXPECT_FALSE(engine::scenes::Find("Hall"));
  EXPECT_TRUE(ShowsLoading());
  robot.UntilUncovered("Yard");
  // The empty step in between is not recorded as the previous scene.
  EXPECT_EQ(Loader::GetPreviousSceneName(), "Hall");
  EXPECT_TRUE(TapPutsLampOut());
}

TEST_F(Transition, EachChangeIsReportedAsOneScreen) {
  std::vector<std::string> screens;
  AnalyticsManager::OnLogEvent() += {&owner, [&](const std::string& name, const AnalyticsManager::Fields& fields) {
                                       // Reads the first field as a string; std::get throws if an
                                       // event carries another type there.
                                       screens.push_back(name + " " + std::get<std::string>(fields.at(0).value));
                                     }};
  Go("Yard");
  // This unnamed in-place change adds no entry. The named one below does, and "Cellar" then counts
  // as the previous scene although the active scene stays Yard.
  Loader::SimulateTransition(Note(""), nullptr, -1);
  robot.UntilUncovered("Yard");
  Loader::SimulateTransition("Cellar", Note(""), -1);
  robot.UntilUncovered("Yard");
  EXPECT_THAT(screens, ElementsAre("LogScreen Yard", "LogScreen Cellar"));
  EXPECT_EQ(Loader::GetPreviousSceneName(), "Cellar");
}

TEST_F(Transition, RobotClosesAnInterstitialOnItsWay) {
  engine::Ads& ads = engine::Ads::Current();
  ads.Start(engine::AdKindBit(engine::AdKind::Interstitial));
  ads.on_closed += {&owner, [&](engine::AdKind) { diary += "closed"; }};
  robot.Until(
      "an ad", [&] { return ads.IsReady(engine::AdKind::Interstitial); }, 60);
  // Shows the ad in the middle of the change, so Go can finish only if the robot closes it.
  Loader::OnScreenObscured() += {&owner, [&] { ads.Show(engine::AdKind::Interstitial); }};
  Go("Yard");
  EXPECT_EQ(diary, "closed");
  EXPECT_TRUE(TapPutsLampOut());
}

using InPlaceTransition = ScenesFixture;

TEST_F(InPlaceTransition, CallsBackInTheDarkAfterTheLoadablesAndAfterCompleting) {
  // The reference empties if the scene is destroyed, so the check at the end proves that the same
  // scene lived through the change.
  const engine::Ref<engine::Scene> scene = &engine::scenes::Active();
  AsLoadable(NoteAfter(0.5f, "loadable "))->LoadForNextScene();
  const engine::Callback<> change{&owner, [&] {
                                    EXPECT_GT(Cover(), 0.9f);
                                    EXPECT_FALSE(Loader::IsLoadingLevel());
                                    diary += "changed";
                                    // The failure must be logged once and must not keep the screen
                                    // from clearing.
                                    throw std::runtime_error("broken layout");
                                  }};
  Loader::SimulateTransition(change, nullptr, -1);
  // The loadable is still running here, yet an in-place change shows plain black without the
  // loading sign. The real change at the end gets another colour back.
  app.Wait(0.8f);
  EXPECT_FALSE(ShowsLoading());
  EXPECT_EQ(ServiceFade::Instance()->Get<engine::ui::Graphic>()->color, engine::kBlack);

  robot.UntilUncovered("Hall");
  EXPECT_EQ(diary, "loadable changed");
  EXPECT_EQ(app.Claim("broken layout"), 1);
  EXPECT_TRUE(scene);

  Go("Yard");
  EXPECT_NE(ServiceFade::Instance()->Get<engine::ui::Graphic>()->color, engine::kBlack);
}

// Two conditions hold the change back: the ad on screen and the withheld permission. Permission is
// withdrawn before the ad closes, so each is seen to block it alone.
TEST_F(InPlaceTransition, WaitsForItsAdAndForPermission) {
  const auto transition = Loader::SimulateTransition(
      Note("changed"), [] { AdsInterop::SetFullscreenAdVisible(true); }, 0);
  app.Wait(1);
  EXPECT_EQ(diary, "");
  transition->AllowSceneActivation(false);
  AdsInterop::SetFullscreenAdVisible(false);
  app.Wait(1);
  EXPECT_EQ(diary, "");
  transition->AllowSceneActivation();
  app.Frames();
  EXPECT_EQ(TakeDiary(), "changed");

  // An ad that is refused inside the call must not leave the screen black.
  Loader::SimulateTransition(
      Note("changed"), [] { AdsInterop::SetFullscreenAdVisible(false); }, 0);
  app.Frames();
  EXPECT_EQ(diary, "changed");
}

}  // namespace
