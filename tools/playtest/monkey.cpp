#include "tests/play/monkey.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/phase.h"
#include "engine/window/offscreen.h"
#include "tests/play/roads/shell.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/journey.h"
#include "tools/playtest/memory.h"

namespace playtest {
namespace {

using namespace engine;

/// Drawing is slow and changes nothing, so it is tried only now and then.
constexpr int kFramesBetweenDrawings = 1200;

/// The heap on the map may rise that much in a quarter of the raids, from what the game loads once and then keeps.
constexpr float kHeapRiseAllowedMiB = 4;

long FramesIn(float seconds) { return std::lround(seconds / clock::kFrame); }

/// The road of the newest open level, whose win opens the next; once all are open, the one that is always open.
const play::Road& NewestLevel(const std::vector<play::Road>& roads) {
  const auto newest = static_cast<std::size_t>(std::max(play::LevelCounter(), 0));
  for (std::size_t place = std::min(newest, roads.size() - 1); place < roads.size(); ++place) {
    if (roads[place].play) return roads[place];
  }
  throw std::runtime_error("no robot plays the newest level");
}

class Rampage {
 public:
  Rampage(const Options& options, Tally& tally) : options_(options), tally_(tally), dice_(~options.settings.seed) {}

  /// The monkey may well quit the game; it then starts it again.
  void Run() {
    while (GoesOn()) {
      Trial trial(options_.settings, tally_);
      play::Robot robot([&] { RunFrame(trial.App()); });
      play::Monkey monkey(robot, dice_.Bits());
      ++starts_;
      options_.raided_road.empty() ? Roam(trial.App(), robot, monkey) : RaidRoads(trial.App(), robot, monkey);
      if (tally_.faults > 0) fmt::print("stopped by a fault in {}\n", scenes::Active().Name());
    }
    if (!won_at_the_end_ && tally_.faults == 0) {
      // The monkey quit the game as its time ran out: the robot starts it once more to show that it is not spoilt.
      Trial trial(options_.settings, tally_);
      play::Robot robot([&] { RunFrame(trial.App()); });
      trial.App().Start();
      WinALevel(robot);
    }
  }

  void Print() const {
    const auto seconds = [](long count) { return static_cast<double>(count) * clock::kFrame; };
    for (const auto& [scene, count] : frames_in_scene_) fmt::print("{:8.0f} s  {}\n", seconds(count), scene);
    fmt::print("seed {}: {:.1f} minutes, {} starts, {} raids, {} faults, {} errors, peak memory {:.0f} MiB\n",
               options_.settings.seed, seconds(monkey_frames_) / 60, starts_, raids_, tally_.faults, tally_.errors,
               PeakMemory());
    fmt::print("{:.1f} minutes of game time in all, the robot's included\n", seconds(frames_) / 60);
    if (!heap_on_map_.empty()) {
      fmt::print("heap in use on the map after a raid: first {:.1f} MiB, least {:.1f}, most {:.1f}, last {:.1f}\n",
                 heap_on_map_.front(), std::ranges::min(heap_on_map_), std::ranges::max(heap_on_map_),
                 heap_on_map_.back());
    }
  }

  /// Throws if the heap held on the calm map after each raid rose over the run and stayed up.
  void CheckHeapStaysLevel() const {
    const float rise = SteadyRise(heap_on_map_);
    if (rise <= kHeapRiseAllowedMiB) return;
    fmt::print("heap in use on the map after each raid, in MiB: {:.1f}\n", fmt::join(heap_on_map_, " "));
    throw std::runtime_error(fmt::format(
        "seed {}: the heap on the map grew by {:.1f} MiB or more in each of the last two quarters of {} raids",
        options_.settings.seed, rise, raids_));
  }

 private:
  struct HandOver {};

  bool GoesOn() const { return monkey_frames_ < FramesIn(options_.minutes * 60) && tally_.faults == 0; }

  void RunFrame(App& app) {
    if (life::IsQuitting()) return;
    app.Frame();
    if (++frames_ % kFramesBetweenDrawings == 0) offscreen::Draw();
    if (monkey_has_it_) {
      ++monkey_frames_;
      ++frames_in_scene_[scenes::Active().Name()];
    }
    if (frames_ == hand_over_at_) throw HandOver{};
  }

  void Roam(App& app, play::Robot& robot, play::Monkey& monkey) {
    app.Start(options_.scene);
    if (life::IsQuitting()) throw std::runtime_error("the game quit as it started");
    monkey_has_it_ = true;
    while (GoesOn() && !life::IsQuitting()) monkey.Act();
    monkey_has_it_ = false;
    if (life::IsQuitting() || tally_.faults > 0) return;
    monkey.LetGo();
    WinALevel(robot);
  }

  /// Once the monkey is done, wherever it left the game, the robot must get back to the map and win there.
  void WinALevel(play::Robot& robot) {
    const std::vector<play::Road> roads = play::Roads();
    const play::Road* road = nullptr;
    try {
      play::FindWayToMap(robot);
      play::CheckMapIsCalm(robot);
      road = &NewestLevel(roads);
      play::Travel(robot, *road);
    } catch (const play::Stuck& stuck) {
      throw std::runtime_error(fmt::format("seed {}, after the monkey, on {}, in {}: {}", options_.settings.seed,
                                           road ? road->name : "the way to the map", scenes::Active().Name(),
                                           stuck.what()));
    }
    won_at_the_end_ = true;
  }

  void RaidRoads(App& app, play::Robot& robot, play::Monkey& monkey) {
    const std::vector<play::Road> roads = SetOutFor(options_.raided_road);
    app.Start();
    for (std::size_t turn = 0; GoesOn(); ++turn) {
      const play::Road& road = roads[turn % roads.size()];
      try {
        const long start = frames_;
        play::Travel(robot, road);
        Raid(road, frames_ - start, robot, monkey);
        if (!GoesOn() || roads.size() > 1) play::Travel(robot, road);
        won_at_the_end_ = true;
      } catch (const play::Stuck& stuck) {
        throw std::runtime_error(fmt::format("seed {}, {}, after {} raids, in {}: {}", options_.settings.seed,
                                             road.name, raids_, scenes::Active().Name(), stuck.what()));
      }
    }
  }

  /// The robot plays up to a random moment, the monkey goes on from there, and the robot then finds its way out.
  void Raid(const play::Road& road, long road_frames, play::Robot& robot, play::Monkey& monkey) {
    ++raids_;
    play::EnterRoad(robot, road.name);
    hand_over_at_ = frames_ + dice_.Range(1, static_cast<int>(road_frames));
    try {
      road.play(robot);
    } catch (const HandOver&) {
      robot.Release();
    }
    hand_over_at_ = 0;

    monkey_has_it_ = true;
    for (const auto& [stays, seconds] : {std::pair{true, dice_.Range(0.f, 60.f)}, {false, 3.f}}) {
      monkey.stays = stays;
      const long end = frames_ + FramesIn(seconds);
      while (frames_ < end && scenes::Active().Name() != "Map") monkey.Act();
    }
    monkey.LetGo();
    monkey_has_it_ = false;

    play::FindWayToMap(robot);
    play::CheckMapIsCalm(robot);
    // A picture drawn first lets the graphics driver free what the last scene left with it.
    offscreen::Draw();
    heap_on_map_.push_back(HeapInUse());
  }

  const Options& options_;
  Tally& tally_;
  Dice dice_;
  long frames_ = 0;
  long monkey_frames_ = 0;
  long hand_over_at_ = 0;
  bool monkey_has_it_ = false;
  int starts_ = 0;
  int raids_ = 0;
  bool won_at_the_end_ = false;
  std::map<std::string, long> frames_in_scene_;
  std::vector<float> heap_on_map_;
};

}  // namespace

void Monkey(const Options& options, Tally& tally) {
  Rampage rampage(options, tally);
  try {
    rampage.Run();
  } catch (const std::exception&) {
    rampage.Print();  // how far it got, before the reason that it stopped
    throw;
  }
  rampage.Print();
  rampage.CheckHeapStaysLevel();
}

}  // namespace playtest
