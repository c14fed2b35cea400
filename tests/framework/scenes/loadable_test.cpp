/*
 * Checks how queued work holds a scene change: the loader runs the loadables one after another
 * behind the covered screen, shows their shared progress, and uncovers the new scene when they
 * have ended or failed. Test routines write words into the fixture's diary as they run, so its
 * text proves both which ran and in what order. Downloads are imitated by an object whose progress
 * the test sets by hand. Byte counts and address checks are tested on their own.
 */
#include "engine/device/device.h"
#include "engine/ui/image.h"
#include "framework/localization/languages.h"
#include "framework/scenes/loadable_async_operation.h"
#include "framework/scenes/service_message.h"
#include "tests/framework/scenes/scenes_fixture.h"

namespace {

using namespace Qor;
using engine::Routine;

// A 64-bit type, because the byte count test multiplies it by itself and by 5, far beyond what 32
// bits hold.
constexpr std::int64_t kMegabyte = 1024 * 1024;

/// Three megabytes, which come as the test says.
class Download final : public LoadableObject {
 public:
  explicit Download(std::string address = "download") : LoadableObject(std::move(address)) {
    content_length = 3 * kMegabyte;
  }

  float progress() const override { return share; }

  // Set by the test from 0 to 1. It is both the reported progress and the condition that ends the
  // routine.
  float share = 0;
  // Counts runs of the routine, so that a test can tell a single start from a repeated one.
  int starts = 0;

 private:
  Routine GetInstruction() override {
    ++starts;
    // Ends when the share is exactly 1, which tests assign directly. The condition reads this
    // object, so it must live as long as the routine.
    co_await engine::Until([this] { return share == 1; });
  }
};

/// Never done, whatever becomes of its routine.
class Stubborn final : public ILoadable {
 public:
  // Takes a plain function pointer, so a lambda passed here cannot capture anything.
  explicit Stubborn(Routine (*make)()) : make_(make) {}

  std::string identifier() const override { return "stubborn"; }
  // Since it never reports being done, the loader can get past it only by noticing that its
  // routine has ended, failed or was empty.
  bool isDone() const override { return false; }
  float progress() const override { return 0; }
  std::string GetProgressBytesString() const override { return {}; }
  Routine GetEnumerator() override { return make_(); }
  void Dispose() override {}

 private:
  Routine (*make_)();
};

Routine Fail() {
  // Waiting one frame makes the failure come in the middle of the run instead of at its start.
  co_await engine::NextFrame{};
  throw std::runtime_error("no answer");
}

class Loadable : public ScenesFixture {
 protected:
  // An empty string stands for no visible message, so tests can compare without looking for the
  // object first.
  static std::string Message() {
    const auto text = play::FindActive("ServiceMessage/Text");
    return text ? text->Get<engine::ui::Text>()->text : "";
  }
  // Needs the loading ring to be on screen; there is no check for a missing one.
  static float Ring() { return play::FindActive("Loading/Ring")->Get<engine::ui::Image>()->FillAmount(); }

  Routine OutliveFailure() {
    // The failure of an awaited routine is logged and not passed on, so the line after it still
    // runs.
    co_await Fail();
    diary += "went on ";
  }
};

TEST_F(Loadable, SlowDownloadHoldsTheCoveredScreenWithBarAndMessage) {
  const auto download = std::make_shared<Download>();
  AsLoadable(NoteAfter(0, "first "))->LoadForNextScene();
  download->LoadForNextScene();
  AsLoadable(NoteAfter(0, "last "))->LoadForNextScene();
  Loader::SwitchToScene("Yard");
  app.Wait(2);
  // One of three loadables is done and the download stands at 0, so the ring shows (1 + 0 + 0) /
  // 3.
  EXPECT_FLOAT_EQ(Ring(), 1.f / 3);

  download->share = 0.5f;
  app.Frames(2);
  // The new target is (1 + 0.5 + 0) / 3 = 0.5, but the ring glides there, so after two frames it
  // is still below 0.4.
  EXPECT_LT(Ring(), 0.4f);
  app.Wait(1);
  EXPECT_FLOAT_EQ(Ring(), 0.5f);
  EXPECT_EQ(Message(), "1.5/3 Mb Please wait, the update is downloading.");
  const engine::Vec2 middle = play::Spot("ServiceMessage/Text").Middle();
  EXPECT_NEAR(middle.x, 640, 1);
  EXPECT_LT(middle.y, 100);
  EXPECT_EQ(Cover(), 1);
  // "last" is missing because the loadables run in turn, and the download before it is not
  // finished.
  EXPECT_EQ(diary, "first ");

  download->share = 1;
  robot.UntilUncovered("Yard");
  EXPECT_EQ(diary, "first last ");
  EXPECT_EQ(Message(), "");
}

TEST_F(Loadable, MessageIsRussianForARussianPlayer) {
  Languages::SaveSetting(Languages::Language::Russian);
  std::make_shared<Download>()->LoadForNextScene();
  Loader::SwitchToScene("Yard");
  app.Wait(1);
  EXPECT_EQ(Message(), "0/3 Mb Пожалуйста, подождите, скачивается обновление.");
}

TEST_F(Loadable, NoFailureHoldsTheTransition) {
  AsLoadable(Fail())->LoadForNextScene();
  const auto on_its_own = AsLoadable(Fail());
  on_its_own->LoadOnZeroScene();
  // The routine fails after one frame, so two are enough for it to count as done.
  app.Frames(2);
  EXPECT_TRUE(on_its_own->isDone());  // so no transition waits for it behind the fade
  AsLoadable(OutliveFailure())->LoadForNextScene();
  Loader::AddLoadable(std::make_shared<Stubborn>(&Fail));
  // A routine that was never made must be passed over too, without a log entry.
  Loader::AddLoadable(std::make_shared<Stubborn>([] { return Routine{}; }));
  AsLoadable(NoteAfter(0, "last"))->LoadForNextScene();
  Go("Yard");
  // Four routines throw: the queued one, the one on its own, the one awaited inside
  // OutliveFailure, and the first stubborn one.
  EXPECT_EQ(app.Claim("no answer"), 4);
  EXPECT_EQ(diary, "went on last");
  EXPECT_FALSE(Loader::IsResourcesAreWaiting());
}

TEST_F(Loadable, StartsAtOnceExceptInTheStartUpSceneAndOnlyOnce) {
  app.Write("framework/InitScene.scene.yaml", "objects: []");
  // In "Hall" the download starts as soon as it is asked for; in "InitScene" it waits for the
  // transition.
  for (const auto& [scene, starts_at_once] : {std::pair{"Hall", 1}, {"InitScene", 0}}) {
    Restart(scene);
    const auto download = std::make_shared<Download>();
    download->LoadOnZeroScene().LoadForNextScene();
    EXPECT_EQ(download->starts, starts_at_once);
    if (!Loader::IsLoadingLevel()) Loader::SwithToFirstScene();
    app.Wait(2);
    // The unfinished download keeps the old scene in place even after two seconds.
    EXPECT_EQ(Loader::GetCurrentSceneName(), scene);

    download->share = 1;
    robot.UntilUncovered("Lobby");
    // It was asked for twice, on its own and for the next scene, yet ran once. Asking again after
    // it is done is logged.
    EXPECT_EQ(download->starts, 1);
    download->LoadForNextScene();
    EXPECT_EQ(app.Claim("already loaded"), 1);
  }
}

TEST_F(Loadable, RunsOnlyForTheScenesThatNeedIt) {
  AsLoadable(NoteAfter(0, "yard "))->SetNecessaryFor({"Yard"});
  // An empty list means any scene, while ClearNecessaryAll leaves the loadable with none. So the
  // way to Lobby runs "any" alone.
  AsLoadable(NoteAfter(0, "any "))->SetNecessaryFor({});
  AsLoadable(NoteAfter(0, "withdrawn "), "other")->SetNecessaryFor({"Yard"}).ClearNecessaryAll();
  Go("Lobby");
  EXPECT_EQ(TakeDiary(), "any ");

  Loader::SwitchToScene("Yard");
  // Added after the switch has begun, it still takes part, and here runs before "yard". "any" is
  // absent because it already ran for Lobby.
  AsLoadable(NoteAfter(0, "late "))->SetNecessaryFor({"Yard"});
  robot.UntilUncovered("Yard");
  EXPECT_EQ(TakeDiary(), "late yard ");
  Go("Hall");
  // Loadables that have served their scene are no longer held by the loader.
  EXPECT_FALSE(Loader::FindOffer<LoadableObject>());
}

TEST_F(Loadable, MayBeAddedAndRemovedWhileOthersRun) {
  const auto twin = std::make_shared<Download>("twin");
  AsLoadable(NoteAfter(1, "first "))->LoadForNextScene();
  twin->LoadForNextScene();
  // Has the same identifier as the first twin. Its share stays 0, so the transition could not end
  // if it were waited for.
  std::make_shared<Download>("twin")->LoadForNextScene();
  Loader::SwitchToScene("Yard");
  app.Wait(1);
  // Removing a loadable in the middle of its run marks it as done and frees the queue for the one
  // added next.
  Loader::RemoveLoadable(twin.get());
  AsLoadable(NoteAfter(0, "added"))->LoadForNextScene();
  robot.UntilUncovered("Yard");
  EXPECT_TRUE(twin->isDone());
  EXPECT_EQ(diary, "first added");
}

TEST_F(Loadable, EngineJobIsWaitedForAndCallsBack) {
  const auto job = engine::scenes::Load("Stall", engine::LoadMode::Additive);
  // Keeps the job from finishing, so that the transition has something to wait for until
  // activation is allowed below.
  job->AllowActivation(false);
  LoadableExtensions::OnComplete(job, Note("job "))->LoadForNextScene();
  Loader::SimulateTransition(Note("changed "), nullptr, 0);
  app.Wait(1);
  job->AllowActivation(true);
  robot.UntilUncovered("Hall");
  // A finished job calls back at once, and so does a null one; an empty callback is refused with
  // an exception.
  LoadableExtensions::OnComplete(job, Note("done "));
  LoadableExtensions::OnComplete(nullptr, Note("none"));
  EXPECT_EQ(diary, "job changed done none");
  EXPECT_THROW(LoadableExtensions::OnComplete(job, {}), std::invalid_argument);
}

TEST_F(Loadable, ByteCountsTakeTheUnitOfTheTotal) {
  // The total picks the unit for both numbers: 100 of 1024 bytes is 0.098 Kb, shown as 0.1. Gb is
  // the largest unit, so 5 * 1024 Gb stays 5120 Gb.
  const std::tuple<std::int64_t, std::int64_t, std::string> cases[] = {{0, 0, "0/0 b"},
                                                                       {0, 500, "0/500 b"},
                                                                       {100, 1024, "0.1/1 Kb"},
                                                                       {1536, 2048, "1.5/2 Kb"},
                                                                       {kMegabyte / 3, 3 * kMegabyte, "0.33/3 Mb"},
                                                                       {0, 5 * kMegabyte * kMegabyte, "0/5120 Gb"}};
  for (const auto& [current, total, text] : cases) EXPECT_EQ(LoadableObject::BytesToString(current, total), text);
  engine::Device::Current().language = "ru";
  // Russian writes the fraction with a comma.
  EXPECT_EQ(LoadableObject::BytesToString(1536, 2048), "1,5/2 Kb");
}

TEST_F(Loadable, OnlySecureAbsoluteAddressesAreValid) {
  // The scheme may be in any case, and a port and query are allowed. Plain http, a relative path,
  // an empty host and a space in the host are not.
  for (const char* good : {"https://a.test", "HTTPS://a.test:8443/pack?v=1"}) EXPECT_TRUE(Download(good).IsValidURL());
  for (const char* bad : {"", "Packs/a", "http://a.test", "https://", "https:///a", "https://a b/c"}) {
    EXPECT_FALSE(Download(bad).IsValidURL()) << bad;
  }
}

}  // namespace
