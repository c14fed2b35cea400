/*
 * Checks when callers of RemoteConfig::Update are answered and what the getters return for good,
 * unreadable and missing values. Ask counts the answers; Fetch sets what the service will serve,
 * starts an update and runs frames until it is done. Values are then read through the static
 * getters.
 */
#include "services/remoteconfig/remote_config.h"

#include <gmock/gmock.h>

#include "engine/device/device.h"
#include "engine/device/services/remote_values.h"
#include "framework/scenes/scene_loader_base.h"
#include "services/remoteconfig/register.h"
#include "tests/support/test_app.h"

namespace Qor::Services {
namespace {

using engine::RemoteValues;

class Remote : public testing::Test {
 protected:
  void Ask() {
    RemoteConfig::Update({engine::WholeRun(), [this] {
                            EXPECT_TRUE(engine::Run::Current().IsMainThread());
                            ++answers;
                          }});
  }

  void Fetch(RemoteValues::Values served) {
    RemoteValues::Current().served = std::move(served);
    RemoteConfig::Update();
    ASSERT_TRUE(app.Until(&RemoteConfig::IsUpdated));
  }

  // Declared before the app and so destroyed after it: the callbacks belong to the whole run and
  // write here.
  int answers = 0;
  TestApp app{&RegisterRemoteConfig, {.device = "phone"}};
};

TEST_F(Remote, ACallerIsAnsweredOnceWheneverItAsks) {
  constexpr int kFrames = 10;
  for (int frame = 0; frame < kFrames; ++frame) {
    Ask();
    // Calls made during the fetch are held back and answered together when it ends, so the count
    // goes from 0 to all that have asked.
    if (!RemoteConfig::IsUpdated()) {
      EXPECT_EQ(answers, 0);
    }
    app.Frames();
  }
  EXPECT_EQ(answers, kFrames);
  Ask();
  EXPECT_EQ(answers, kFrames + 1) << "after the fetch, the answer comes inside the call";
}

TEST_F(Remote, WhatCannotBeReadGivesTheCallersDefault) {
  // 4294967296 is 2^32 and does not fit an int, so the default comes back. For dictionaries, valid
  // JSON of another kind, such as `[1]`, gives the default, but text that breaks off gives no
  // value at all.
  Fetch({{"n", "7"},
         {"huge", "4294967296"},
         {"on", "true"},
         {"list", "[1]"},
         {"torn", "{\"a"},
         {"map", R"({"z": 1, "a": 2.5, "m": "3"})"}});
  EXPECT_EQ(RemoteConfig::GetInt("n", -1), 7);
  EXPECT_EQ(RemoteConfig::GetInt("huge", -1), -1);
  EXPECT_TRUE(RemoteConfig::GetBool("on", false));
  EXPECT_EQ(RemoteConfig::GetString("missing", "default"), "default");
  EXPECT_THROW(RemoteConfig::GetString("missing", "", true), KeyNotFound);

  const RemoteConfig::Dictionary in_order{{"z", std::int64_t{1}}, {"a", 2.5}, {"m", "3"}};
  EXPECT_EQ(RemoteConfig::GetDictionary("map"), in_order);
  EXPECT_EQ(RemoteConfig::GetDictionary("list", in_order), in_order);
  EXPECT_EQ(RemoteConfig::GetDictionary("torn", in_order), std::nullopt);
}

TEST_F(Remote, OfflineTheLastRunsValuesHold) {
  Fetch({{"n", "7"}});
  app.Restart();
  // Set after the restart, which makes a new app. The 7 can only come from the data folder that
  // both runs share.
  engine::Device::Current().reachability = engine::Reachability::None;
  Fetch({{"n", "8"}});
  EXPECT_EQ(RemoteConfig::GetInt("n", 0), 7);
}

TEST_F(Remote, WithoutAServiceCallersAreAnsweredAtOnce) {
  RemoteValues::Current().health = engine::ServiceHealth::Missing;
  Ask();
  Ask();
  // Two calls without a service leave one log entry, not two.
  EXPECT_EQ(app.Claim("RemoteConfig"), 1);

  app.Settings().device = "desktop";
  app.Restart();
  RemoteValues::Current().served["n"] = "7";
  Ask();
  EXPECT_EQ(answers, 3);
  EXPECT_EQ(RemoteConfig::GetInt("n", -1), -1);
}

TEST_F(Remote, ATransitionCanWaitForTheFetch) {
  RemoteConfig::UpdateWhileSceneLoading();
  ASSERT_TRUE(SceneLoaderBase::IsResourcesAreWaiting());
  const auto wait = engine::StartRoutine(engine::WholeRun(), RemoteConfig::GetService()->GetEnumerator());
  ASSERT_TRUE(app.Until([&] { return !wait.IsRunning(); }));
  EXPECT_FALSE(SceneLoaderBase::IsResourcesAreWaiting());
}

}  // namespace
}  // namespace Qor::Services
