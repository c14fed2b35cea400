/*
 * Exercises the simulated store, remote values, analytics and vibrator in their working, failing
 * and missing states. Where a service answers later, it does so on a worker thread after some
 * frames: a test hands in callbacks made by Note, then runs a set number of frames with
 * NotesAfter, which returns the notes and clears them. Files in the data folder outlive Restart(),
 * and the tests of remote values and analytics build on that.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/all/register.h"
#include "engine/core/files.h"
#include "engine/device/device.h"
#include "engine/device/services/analytics.h"
#include "engine/device/services/remote_values.h"
#include "engine/device/services/store.h"
#include "engine/device/services/vibrator.h"
#include "tests/play/robot.h"
#include "tests/support/test_app.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ServicesTest : public testing::Test {
 protected:
  /// Notes its name when it is called, which must be on a worker thread.
  template <class... Args>
  Callback<Args...> Note(std::string name) {
    return {WholeRun(), [this, name](Args... args) {
              EXPECT_FALSE(Run::Current().IsMainThread());
              // The fold appends each argument to the name, so "at " called with 256 notes "at
              // 256", and a callback without arguments notes the bare name.
              notes.push_back((name + ... + std::to_string(args)));
            }};
  }
  std::vector<std::string> NotesAfter(int frames) {
    app.Frames(frames);
    return std::exchange(notes, {});
  }

  // Outlives `app`, being declared before it, so a late callback still has a list to write to.
  std::vector<std::string> notes;
  TestApp app{RegisterEngine, {.device = "phone"}};
};

TEST_F(ServicesTest, TheReviewSheetAnswersOnceByItselfOrByTouchAndFailsWithoutShowing) {
  clock::SetScale(0);
  StoreReview& review = StoreReview::Current();
  review.Ask(Note("complete"), Note("failed"));
  // Untouched, the sheet stays for these 100 frames and answers once within the next 300, although
  // game time stands still.
  EXPECT_THAT(NotesAfter(100), IsEmpty());
  EXPECT_THAT(NotesAfter(300), ElementsAre("complete"));

  review.Ask(Note("complete"), Note("failed"));
  play::Robot(app.App()).Tap("Review Close");
  // Closing by touch gives the same answer as waiting, just sooner.
  EXPECT_THAT(NotesAfter(5), ElementsAre("complete"));

  review.health = ServiceHealth::Failing;
  review.Ask(Note("complete"), Note("failed"));
  EXPECT_FALSE(FindObject("Review Sheet"));
  // The failure comes exactly on the last answer frame, not one earlier.
  EXPECT_THAT(NotesAfter(StandIn::kAnswerFrames - 1), IsEmpty());
  EXPECT_THAT(NotesAfter(1), ElementsAre("failed"));

  review.health = ServiceHealth::Missing;
  // A missing service throws from the call itself and does not go through the `failed` callback.
  EXPECT_THROW(review.Ask({}, {}), ServiceMissing);
}

TEST_F(ServicesTest, AnUpdateCheckAlwaysEndsAndADeadListenerIsNotCalled) {
  StoreUpdate& update = StoreUpdate::Current();
  const StoreUpdate::Listener listener{Note<std::int64_t>("of "), Note<std::int64_t>("at "), Note("skipped")};
  update.Check(listener);
  // Nothing is offered yet, so the check ends with "skipped" alone.
  EXPECT_THAT(NotesAfter(StandIn::kAnswerFrames), ElementsAre("skipped"));

  update.offered_bytes = 1024;
  update.Check(listener);
  // Progress comes in quarters of the 1024 bytes, and "skipped" still ends a check whose download
  // was complete.
  EXPECT_THAT(NotesAfter(60), ElementsAre("of 1024", "at 256", "at 512", "at 768", "at 1024", "skipped"));

  Device::Current().reachability = Reachability::None;
  update.Check(listener);
  {
    // Dies at the end of this block, before a frame has run, so its callback has lost its owner by
    // the time the answer is due.
    const Tracked gone;
    update.Check({.on_skipped = {&gone, [] { ADD_FAILURE(); }}});
  }
  EXPECT_THAT(NotesAfter(60), ElementsAre("skipped"));
}

TEST_F(ServicesTest, RemoteValuesAreFetchedStoredAndStillThereWhenTheNextFetchFails) {
  // WriteFileAtomically returns an error, so false means that the file was written. Fetch takes
  // its values from this file.
  ASSERT_FALSE(WriteFileAtomically(app.Settings().data_dir / "remote-values.json",
                                   R"({"levels": {"b": 1, "a": 2.0}, "big": 5000000000, "on": true, "rate": "3"})"));
  int settings_arrivals = 0;
  RemoteValues::Current().on_engine_settings += {WholeRun(), [&] { ++settings_arrivals; }};
  RemoteValues::Current().Fetch(Note("fetched"));
  // The fetch has not arrived yet: there is no value, and EngineSetting gives back its fallback of
  // 10. Afterwards it reads the text "3" as the number 3.
  EXPECT_FALSE(RemoteValues::Current().Text("on"));
  EXPECT_EQ(RemoteValues::Current().EngineSetting("rate", 10), 10);
  EXPECT_THAT(NotesAfter(StandIn::kAnswerFrames), ElementsAre("fetched"));
  EXPECT_EQ(RemoteValues::Current().EngineSetting("rate", 10), 3);
  EXPECT_EQ(settings_arrivals, 1);

  // Brackets nested 100,000 deep would exhaust the stack of a parser that recurses for each level.
  // This must end as one logged error.
  ASSERT_FALSE(WriteFileAtomically(app.Settings().data_dir / "remote-values.json", std::string(100'000, '[')));
  app.Restart();
  RemoteValues::Current();
  EXPECT_EQ(app.Claim("not a JSON object"), 1);
  std::filesystem::resize_file(app.Settings().data_dir / "remote-values.json", std::uintmax_t{64} << 30);  // sparse
  app.Restart();
  RemoteValues& remote = RemoteValues::Current();
  EXPECT_EQ(app.Claim("passed over as damaged"), 1);
  remote.health = ServiceHealth::Failing;
  // Fetching from inside the callback puts the stored values in place first. The fetch then fails,
  // still calls back, and leaves them as they were.
  remote.ActivateStored({WholeRun(), [&] { remote.Fetch(Note("fetched")); }});
  EXPECT_THAT(NotesAfter(2 * StandIn::kAnswerFrames), ElementsAre("fetched"));
  // An object comes back as compact text with its members in their order and 2.0 not turned into
  // 2.
  EXPECT_EQ(remote.Text("levels"), R"({"b":1,"a":2.0})");
  // Too large for 32 bits.
  EXPECT_EQ(remote.Integer("big"), 5'000'000'000);
  EXPECT_EQ(remote.Switch("on"), true);
  EXPECT_FALSE(remote.Integer("on") || remote.Text("none"));
}

TEST_F(ServicesTest, EachAnalyticsSinkKeepsItsOwnLinesAndADesktopKeepsNone) {
  // Covers a null and a text that needs escaping. The lone byte \xd0 begins a two-byte UTF-8
  // character that never ends, and is written as the replacement character.
  AnalyticsSink::OfService().Record("Level", {{"z", 1}, {"a", 0.5}, {"no", {}}, {"cut", std::string("\"\n\xd0")}});
  AnalyticsSink::OfEngine().Record("Bare");
  AnalyticsSink::OfEngine().health = ServiceHealth::Failing;
  EXPECT_THROW(AnalyticsSink::OfEngine().Record("Lost"), std::runtime_error);

  app.Settings().device = "desktop";
  app.Restart();
  AnalyticsSink::OfEngine().Record("Unseen");
  // The desktop run added nothing, but Lines() still reads what the phone run left on disk.
  EXPECT_THAT(AnalyticsSink::OfService().Lines(),
              ElementsAre(R"({"event":"Level","fields":{"z":1,"a":0.5,"no":null,"cut":"\"\n�"}})"));
  EXPECT_THAT(AnalyticsSink::OfEngine().Lines(), ElementsAre(R"({"event":"Bare","fields":{}})"));
}

TEST_F(ServicesTest, AnAnalyticsLineCutShortByAFullDiskLeavesTheNextOnALineOfItsOwn) {
  AnalyticsSink::OfService().Record("First");
  // Leaves a line without its end, behind the sink's back. The temporary stream closes with this
  // statement, so the bytes are in the file before the next Record, which has to end that line
  // first.
  std::ofstream(app.Settings().data_dir / "analytics-service.jsonl", std::ios::app) << R"({"event":"Cu)";
  AnalyticsSink::OfService().Record("Next");
  EXPECT_THAT(AnalyticsSink::OfService().Lines(),
              ElementsAre(R"({"event":"First","fields":{}})", R"({"event":"Cu)", R"({"event":"Next","fields":{}})"));
}

TEST_F(ServicesTest, AMissingVibratorThrowsAndStaysAsItWas) {
  Vibrator::Current().Pulse(20);
  Vibrator::Current().health = ServiceHealth::Missing;
  EXPECT_THROW(Vibrator::Current().Stop(), ServiceMissing);
  // The refused Stop left the pattern of Pulse(20) in place.
  EXPECT_THAT(Vibrator::Current().LastPattern(), ElementsAre(0, 20));
}

}  // namespace
}  // namespace engine
