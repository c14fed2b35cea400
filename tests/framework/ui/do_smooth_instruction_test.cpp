/*
 * Checks the values a DoSmoothInstruction reports frame by frame, and how often it completes.
 * ZeroToOne builds one whose length is a whole number of frames, Play runs it for a fixed number
 * of steps, and the tests compare what was collected in seen.
 */
#include "framework/ui/do_smooth_instruction.h"

#include "tests/framework/ui/overlay_fixture.h"

namespace {

using namespace engine;
using Qor::DoSmoothInstruction;
using testing::FloatNear;
using testing::Pointwise;
using Values = std::vector<float>;

struct DoSmoothInstructionTest : OverlayFixture {
  // Whole frames make the values exact: 4 frames give steps of 0.25, and 0 frames give a duration
  // of zero.
  DoSmoothInstruction ZeroToOne(int frames) {
    return DoSmoothInstruction(0, 1, frames * clock::kFrame, {&owner, [this](float value) { seen.push_back(value); }})
        .OnComplete(Note("done"));
  }

  /// What it reports in eight steps.
  Values Play(const DoSmoothInstruction& instruction) {
    app.Frames();
    seen.clear();
    // Starting the routine already takes the first step, so seven more frames make eight.
    const Routine routine = StartRoutine(&owner, instruction.Run());
    app.Frames(7);
    // Ends the endless loop, which would otherwise go on writing into the next case's values.
    routine.Stop();
    return seen;
  }

  Values seen;
};

TEST_F(DoSmoothInstructionTest, LoopsRunAsOftenAsAskedAndCompleteOnce) {
  // With the second argument of SetLoop set, every other round runs back, hence 0.5, 1, 0.5, 0.
  // Without duration each round reports just its end value.
  const std::tuple<const char*, DoSmoothInstruction, Values, const char*> cases[] = {
      {"once", ZeroToOne(4), {0.25, 0.5, 0.75, 1}, "done"},
      {"thrice", ZeroToOne(2).SetLoop(3), {0.5, 1, 0.5, 1, 0.5, 1}, "done"},
      {"there and back", ZeroToOne(2).SetLoop(2, true), {0.5, 1, 0.5, 0}, "done"},
      {"endless", ZeroToOne(2).SetLoop(), {0.5, 1, 0.5, 1, 0.5, 1, 0.5, 1}, ""},
      {"backwards twice", ZeroToOne(2).From().SetLoop(2), {0.5, 0, 0.5, 0}, "done"},
      {"in no time, thrice", ZeroToOne(0).SetLoop(3), {1, 1, 1}, "done"},
      {"in no time, there and back", ZeroToOne(0).SetLoop(2, true), {1, 0}, "done"},
  };
  for (const auto& [name, instruction, values, ending] : cases) {
    EXPECT_THAT(Play(instruction), Pointwise(FloatNear(1e-4f), values)) << name;
    EXPECT_EQ(TakeDiary(), ending) << name;
  }
}

TEST_F(DoSmoothInstructionTest, OnlyAnUnscaledOneMovesDuringAPause) {
  clock::SetScale(0);
  // It still reports during the pause, but the value stays at 0.
  EXPECT_EQ(Play(ZeroToOne(2)).back(), 0);
  EXPECT_EQ(Play(ZeroToOne(2).SetUnscaleTime(true)).back(), 1);
}

}  // namespace
