/*
 * These cases cover two things that can hold the game up: an app update that is downloading, and a
 * wait for a network the player allows. The first group starts the whole game and watches it reach
 * the menu. The second runs a bare scene in which BeginWait() starts the wait as a routine, and
 * then checks the notice on screen and whether the routine still runs.
 */
#include <gmock/gmock.h>

#include "app/game.h"
#include "engine/device/services/store.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/ui/warning_panel.h"
#include "services/appupdate/in_app_update.h"
#include "services/appupdate/wait_allow_internet.h"
#include "tests/play/robot.h"
#include "tests/support/test_app.h"

namespace Qor {
namespace {

using engine::Reachability;
using Services::InAppUpdateLoadable;

class WaitsTest : public testing::Test {
 protected:
  // The app has to be running before the wait begins, because the wait may put up its notice at
  // once.
  void BeginWait(Reachability reachability, WaitAllowInternet::Question still_wanted = {}) {
    app.StartWith("[{name: Events, with: {ui.Router: }}]");
    engine::Device::Current().reachability = reachability;
    waiting = engine::StartRoutine(&owner, Await(NetworkReachabilityHandler::WaitAllowLoading(still_wanted)));
  }

  // The wait is taken by value, so the routine's own copy keeps it alive until it is done.
  static engine::Routine Await(std::shared_ptr<WaitAllowInternet> wait) { co_await wait; }

  void Answer(const std::vector<const char*>& taps) {
    play::Robot robot(app.App());
    // The waits before and after the taps give the panel time to come and go.
    robot.Wait(1);
    for (const char* name : taps) robot.Tap(name);
    robot.Wait(1);
  }

  std::string Message() { return play::Robot(app.App()).Find("Card/Message")->Get<engine::ui::Text>()->text; }

  engine::Tracked owner;
  TestApp app{&app::RegisterGame, {.device = "phone"}};
  engine::Routine waiting;
};

TEST_F(WaitsTest, TheFirstTransitionWaitsWhileAnUpdateDownloads) {
  // 4 << 20 bytes are 4 MB, so half the progress reads "2/4 Mb".
  engine::StoreUpdate::Current().offered_bytes = 4 << 20;
  app.Start();
  const auto update = SceneLoaderBase::FindLoadable<InAppUpdateLoadable>();
  ASSERT_TRUE(app.Until([&] { return update->progress() == 0.5f; }));
  EXPECT_EQ(update->GetProgressBytesString(), "2/4 Mb");
  // Half the update is here and the first scene is still current, so the transition is being held.
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "InitScene");
  play::Robot(app.App()).UntilUncovered("MainMenu");
  EXPECT_TRUE(update->isDone());
}

TEST_F(WaitsTest, TheMenuIsReachedOfflineAndWithoutTheStore) {
  engine::Device::Current().reachability = Reachability::None;
  engine::StoreUpdate::Current().health = engine::ServiceHealth::Missing;
  app.Start();
  play::Robot(app.App()).UntilUncovered("MainMenu");
  EXPECT_EQ(app.Claim("Check app version"), 1);
}

TEST_F(WaitsTest, ProgressOfAnUnknownSizeIsIgnored) {
  InAppUpdateLoadable update(nullptr);
  // Progress is reported once before any size is known and once after a size of zero. Neither may
  // be divided by, so the progress stays at 0.
  update.OnLoadProgressChanged(512);
  update.OnBeginLoadUpdate(0);
  update.OnLoadProgressChanged(512);
  EXPECT_EQ(update.progress(), 0);
  EXPECT_EQ(update.GetProgressBytesString(), "...");
}

TEST_F(WaitsTest, ANoticeIsShownUntilTheNetworkIsBack) {
  BeginWait(Reachability::None);
  // The card already has its text but does not count as shown yet; the next case gives it two
  // frames for that.
  EXPECT_FALSE(WarningPanel::IsShown());
  EXPECT_EQ(Message(), "Waiting for network connection");
  engine::Device::Current().reachability = Reachability::MobileData;
  app.Frames();
  EXPECT_FALSE(waiting.IsRunning());
  EXPECT_FALSE(WarningPanel::IsShown());
}

TEST_F(WaitsTest, TheNoticeGoesWhenTheCallerGivesUpOrIsGone) {
  for (const bool gone : {false, true}) {
    SCOPED_TRACE(gone ? "gone" : "gave up");
    app.Restart();
    auto caller = std::make_unique<engine::Tracked>();
    bool wanted = true;
    // The wait holds only as long as the caller exists and the function says yes. Each round takes
    // away one of the two, and a single frame must be enough to end it.
    BeginWait(Reachability::None, {caller.get(), [&] { return wanted; }});
    app.Frames(2);
    ASSERT_TRUE(WarningPanel::IsShown());
    if (gone) {
      caller.reset();
    } else {
      wanted = false;
    }
    app.Frames();
    EXPECT_FALSE(waiting.IsRunning());
    EXPECT_FALSE(WarningPanel::IsShown());
  }
}

TEST_F(WaitsTest, MobileDataIsUsedOnceTheQuestionIsCancelledOrUnticked) {
  // Cancel lets mobile data be used, and so does accepting after a tap on the tick. Accepting with
  // the tick left in place goes on waiting for WiFi.
  const std::pair<std::vector<const char*>, bool> cases[] = {
      {{"Cancel"}, false}, {std::vector{"Choice", "Accept"}, false}, {{"Accept"}, true}};
  for (const auto& [taps, goes_on_waiting] : cases) {
    SCOPED_TRACE(taps.front());
    app.Restart();
    // Set anew in each round, since the answer given in the round before may have changed it.
    WaitAllowInternet::SetUseWiFiOnly(true);
    BeginWait(Reachability::MobileData);
    EXPECT_EQ(Message(), "Recommended to use WiFi only");
    Answer(taps);
    EXPECT_EQ(waiting.IsRunning(), goes_on_waiting);
    EXPECT_FALSE(WarningPanel::IsShown());
  }

  // The last round is still waiting with its panel closed. Losing the network altogether must
  // bring up the other notice.
  engine::Device::Current().reachability = Reachability::None;
  EXPECT_EQ(Message(), "Waiting for network connection");
}

}  // namespace
}  // namespace Qor
