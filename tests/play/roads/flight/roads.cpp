/*
 * Puts the five flight missions together from the shared steps and lists them as roads. Each can
 * be flown in two ways: picking up friends and passing the station, or catching drops and going
 * straight on to the puzzle. One routine plays garage, flight, puzzle and finale in that order,
 * each step starting where the one before it ended. It then checks the level counter and what the
 * flight left behind.
 */
#include "tests/play/roads/roads.h"
#include "engine/core/math.h"
#include "engine/core/run.h"
#include "tests/play/roads/flight/finales.h"
#include "tests/play/roads/flight/flying.h"
#include "tests/play/roads/flight/puzzles.h"
#include "tests/play/roads/flight_steps.h"
#include "tests/play/roads/shell.h"

namespace play {
namespace {

using Step = void (*)(Robot&);

// What tells one mission from another. The level is the scene to wait for before take-off; puzzle
// and finale run back to back, so the puzzle has to lead to that finale's scene.
struct Mission {
  std::string_view level;
  /// In the garage, with the first seed. Other seeds go round all six.
  int card;
  Step puzzle;
  Step finale;
};

constexpr Mission kForest{"GameForest", 0, PlayPipes, FinishForest};
constexpr Mission kFlood{"GameFlood", 3, PlayRocks, FinishFlood};
constexpr Mission kAvalanche{"GameAvalanche", 1, PlayMirrors, FinishAvalanche};
constexpr Mission kLandslide{"GameLandslide", 2, PlayWires, FinishLandslide};
constexpr Mission kVolcano{"GameVolcano", 4, PlayIce, FinishVolcano};

// The skins noted in the air are handed to the station, which compares them with the friends it
// dropped.
void ByStation(Robot& robot) {
  std::vector<std::string> rescued = RescueFriends(robot);
  PassNextLevel(robot);
  PlayStation(robot, std::move(rescued));
}

void ByDrops(Robot& robot) {
  CatchDrops(robot);
  PassNextLevel(robot);
}

void Play(Robot& robot, const Mission& mission, Step flight) {
  constexpr int kCards = 6;
  // Read before anything is played, since winning the mission raises it.
  const int counter_before = LevelCounter();
  // Seed 1 turns by (1 + 5) % 6 = 0 and keeps the mission's own card; seed 3 turns by 2, so card 4
  // becomes card 0. Adding 5 instead of taking away 1 keeps seed 0 from going below zero: it turns
  // by 5.
  const int turns = static_cast<int>((engine::Run::Current().Settings().seed + kCards - 1) % kCards);
  PassOfficeAndGarage(robot, (mission.card + turns) % kCards);
  robot.UntilUncovered(mission.level);
  robot.Wait(1);
  robot.Shot("take-off");
  flight(robot);
  mission.puzzle(robot);
  mission.finale(robot);
  // A counter already at its top stays there.
  if (LevelCounter() != engine::AddClamped(counter_before, 1))
    throw Stuck("the flight did not unlock exactly one level");
  CheckNothingLingers();
}

// Each of these ties a mission to a way of flying, so that the list below can name it as a
// function of the robot alone.
void PlayForest(Robot& robot) { Play(robot, kForest, ByStation); }
void PlayFlood(Robot& robot) { Play(robot, kFlood, ByStation); }
void PlayAvalanche(Robot& robot) { Play(robot, kAvalanche, ByStation); }
void PlayLandslide(Robot& robot) { Play(robot, kLandslide, ByStation); }
void PlayVolcano(Robot& robot) { Play(robot, kVolcano, ByStation); }

void PlayForestByDrops(Robot& robot) { Play(robot, kForest, ByDrops); }
void PlayFloodByDrops(Robot& robot) { Play(robot, kFlood, ByDrops); }
void PlayAvalancheByDrops(Robot& robot) { Play(robot, kAvalanche, ByDrops); }
void PlayLandslideByDrops(Robot& robot) { Play(robot, kLandslide, ByDrops); }
void PlayVolcanoByDrops(Robot& robot) { Play(robot, kVolcano, ByDrops); }

}  // namespace

namespace flight {

std::vector<Road> Roads() {
  return {
      // Over the burning forest
      {"flight-forest", PlayForest, 0, PlayForestByDrops},
      // Over the flood
      {"flight-flood", PlayFlood, 3, PlayFloodByDrops},
      // Over the snow
      {"flight-avalanche", PlayAvalanche, 6, PlayAvalancheByDrops},
      // Over the fallen rocks
      {"flight-landslide", PlayLandslide, 9, PlayLandslideByDrops},
      // Over the volcano
      {"flight-volcano", PlayVolcano, 12, PlayVolcanoByDrops},
  };
}

}  // namespace flight
}  // namespace play
