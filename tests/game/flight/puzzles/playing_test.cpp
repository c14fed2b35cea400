/*
 * Plays each refill puzzle through by touch alone, and also leaves each one early with the back
 * key. Both tests run once per row of the table, which pairs a scene with the robot's way of
 * solving it and the scene that must follow. Either way out ends in the same check that time runs
 * at full speed and no alarm or belt loop is left sounding.
 */
#include "game/kit/finger.h"
#include "tests/game/flight/puzzles/puzzle_fixture.h"

namespace {

struct Puzzle {
  const char* scene;
  void (*play)(play::Robot&);
  const char* finale;
};

constexpr Puzzle kPuzzles[] = {{"GameRefillPipes", play::PlayPipes, "GameForestExtinguish"},
                               {"GameRefillWires", play::PlayWires, "GameLandslideExtinguish"},
                               {"GameRefillMirrors", play::PlayMirrors, "GameAvalancheExtinguish"},
                               {"GameRefillSliceIce", play::PlayIce, "GameVolcanoExtinguish"},
                               {"GameRefillSliceRock", play::PlayRocks, "GameFloodExtinguish"}};

class EveryPuzzle : public PuzzleTest, public testing::WithParamInterface<Puzzle> {
 protected:
  void ExpectNothingLeftOver() {
    // Judged six seconds on, so a loop that merely stops a little late still passes.
    robot.Wait(6);
    EXPECT_EQ(engine::clock::Scale(), 1);
    for (const char* loop : {"trevoga", "konveeer 1", "konveeer 2"}) {
      EXPECT_FALSE(Qor::AudioController::IsSoundPlaying(loop)) << loop;
    }
  }
};

TEST_P(EveryPuzzle, TouchesAloneLeadToItsFinale) {
  constexpr engine::Pixels kScreens[] = {{1024, 768}, {1280, 720}, {1600, 720}};
  for (std::uint64_t seed = 1; seed <= std::size(kScreens); ++seed) {
    SCOPED_TRACE(seed);
    app.Settings().seed = seed;
    // Seed 1 takes 1280x720, seed 2 takes 1600x720 and seed 3 wraps round to 1024x768, so each
    // size is played once.
    app.Settings().screen_size = kScreens[seed % std::size(kScreens)];
    app.Restart();
    app.Start(GetParam().scene);
    GetParam().play(robot);
    robot.UntilUncovered(GetParam().finale);
    ExpectNothingLeftOver();
    EXPECT_FALSE(engine::FindFirst<Qor_Tutorials::Finger>());
  }
}

TEST_P(EveryPuzzle, TheBackKeyLeavesItCleanly) {
  app.Start(GetParam().scene);
  robot.Wait(6);
  robot.Back();
  robot.UntilUncovered("Map");
  ExpectNothingLeftOver();
}

INSTANTIATE_TEST_SUITE_P(, EveryPuzzle, testing::ValuesIn(kPuzzles), [](const auto& info) { return info.param.scene; });

}  // namespace
