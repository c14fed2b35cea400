#include "tests/play/monkey.h"

#include <map>

#include <fmt/format.h>

#include "engine/core/phase.h"
#include "engine/window/offscreen.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/memory.h"

namespace playtest {
namespace {

using namespace engine;

/// Drawing is slow and changes nothing, so it is tried only now and then.
constexpr int kFramesBetweenDrawings = 300;

}  // namespace

void Monkey(const Options& options, Tally& tally) {
  const long frames_wanted = std::lround(options.minutes * 60 / clock::kFrame);
  long frames = 0;
  int runs = 0;
  std::map<std::string, int> frames_in_scene;

  // The monkey may well quit the game; it then starts it again.
  while (frames < frames_wanted && tally.faults == 0) {
    Trial trial(options.settings, tally);
    play::Robot robot([&] {
      if (life::IsQuitting()) return;
      trial.App().Frame();
      ++frames_in_scene[scenes::Active().Name()];
      if (++frames % kFramesBetweenDrawings == 0) offscreen::Draw();
    });
    play::Monkey monkey(robot, ~options.settings.seed + runs++);
    trial.App().Start(options.scene);
    if (life::IsQuitting()) throw std::runtime_error("the game quit as it started");
    while (frames < frames_wanted && tally.faults == 0 && !life::IsQuitting()) monkey.Act();
    if (tally.faults > 0) fmt::print("stopped by a fault in {}\n", scenes::Active().Name());
  }

  const auto seconds = [](long count) { return static_cast<double>(count) * clock::kFrame; };
  for (const auto& [scene, count] : frames_in_scene) fmt::print("{:8.0f} s  {}\n", seconds(count), scene);
  fmt::print("seed {}: {:.1f} minutes, {} starts, {} faults, {} errors, peak memory {:.0f} MiB\n",
             options.settings.seed, seconds(frames) / 60, runs, tally.faults, tally.errors, PeakMemory());
}

}  // namespace playtest
