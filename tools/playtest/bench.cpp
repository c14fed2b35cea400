#include <algorithm>
#include <chrono>
#include <ctime>
#include <utility>

#include <fmt/format.h>

#include "engine/render/graphics.h"
#include "engine/window/offscreen.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/journey.h"
#include "tools/playtest/memory.h"

namespace playtest {
namespace {

using namespace engine;

constexpr float kSecondsInOneScene = 10;

/// A piece of work's time in milliseconds, by the clock and by the processor.
struct Took {
  float clock = 0;
  float processor = 0;

  Took operator+(Took other) const { return {clock + other.clock, processor + other.processor}; }
};

double ProcessorMilliseconds(clockid_t which) {
  timespec now{};
  clock_gettime(which, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Logic runs on this thread alone, and its processor time is what a busy machine does not stretch. Drawing in
/// software also has the rasteriser's threads work for it, so its processor time is that of the whole process: on an
/// idle machine the clock would show no more.
template <class Work>
Took Time(clockid_t processor, Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  const double processor_start = ProcessorMilliseconds(processor);
  work();
  return {std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count(),
          static_cast<float>(ProcessorMilliseconds(processor) - processor_start)};
}

/// The median and the 99th percentile.
std::string Spread(std::vector<float> times) {
  if (times.empty()) return "-";
  std::ranges::sort(times);
  return fmt::format("{:.2f} / {:5.2f}", times[times.size() / 2], times[times.size() * 99 / 100]);
}

std::string Median(std::vector<float> values, int decimals = 2) {
  if (values.empty()) return "-";
  std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2));
  return fmt::format("{:.{}f}", values[values.size() / 2], decimals);
}

/// Of all visits to one scene; times in milliseconds.
struct Figures {
  std::string scene;
  Took load;
  std::vector<float> logic, drawing, whole;
  std::vector<float> logic_processor, whole_processor;
  /// Pixels shaded in each frame, in screens: what drawing in software costs, whatever the machine.
  std::vector<float> painted;
  std::vector<float> draw_calls;
  int most_draw_calls = 0;
  float memory = 0;
};

/// Runs and draws frames, and times them. A load's time is the logic of all frames in which it is under way, and the
/// first drawing after it; those frames count for nothing else.
class Stopwatch final : public Tracked {
 public:
  explicit Stopwatch(App& app) : app_(app) { scenes::OnLoaded() += {this, &Stopwatch::Arrive}; }

  void Start(std::string_view scene) {
    loading_ = Time(CLOCK_PROCESS_CPUTIME_ID, [&] { app_.Start(scene); });
  }

  void RunFrame() {
    const Took logic = Time(CLOCK_THREAD_CPUTIME_ID, [&] { app_.Frame(); });
    const Took drawing = Time(CLOCK_PROCESS_CPUTIME_ID, offscreen::Draw);
    Figures& figures = scenes_[current_];
    figures.most_draw_calls = std::max(figures.most_draw_calls, LastDrawStatistics().draw_calls);
    figures.memory = std::max(figures.memory, MemoryNow());
    if (std::exchange(arrived_, false)) {
      const Took load = std::exchange(loading_, {}) + logic + drawing;
      figures.load = {std::max(figures.load.clock, load.clock), std::max(figures.load.processor, load.processor)};
    } else if (scenes::IsLoading()) {
      loading_ = loading_ + logic;
    } else {
      figures.logic.push_back(logic.clock);
      figures.drawing.push_back(drawing.clock);
      figures.whole.push_back(logic.clock + drawing.clock);
      figures.logic_processor.push_back(logic.processor);
      figures.whole_processor.push_back(logic.processor + drawing.processor);
      figures.painted.push_back(LastDrawStatistics().painted);
      figures.draw_calls.push_back(static_cast<float>(LastDrawStatistics().draw_calls));
    }
  }

  void Print() const {
    constexpr std::string_view kRow = "{:<38}{:>7}{:>11}{:>15}{:>15}{:>15}{:>15}{:>15}{:>8}{:>9}{:>6}\n";
    fmt::print(
        "Times in ms, by the clock and, after 'cpu', by the processor; median / 99th percentile. Painted: the pixels\n"
        "shaded in a frame, in screens, at the median. Calls: draw calls at the median / at their worst. Load and\n"
        "memory at their worst.\n");
    fmt::print(kRow, "scene", "frames", "load/cpu", "logic", "logic cpu", "drawing", "frame", "frame cpu", "painted",
               "calls", "MiB");
    for (const Figures& row : scenes_) {
      fmt::print(kRow, row.scene, row.whole.size(),
                 fmt::format("{}/{}", std::lround(row.load.clock), std::lround(row.load.processor)), Spread(row.logic),
                 Spread(row.logic_processor), Spread(row.drawing), Spread(row.whole), Spread(row.whole_processor),
                 Median(row.painted), fmt::format("{}/{}", Median(row.draw_calls, 0), row.most_draw_calls),
                 std::lround(row.memory));
    }
    fmt::print("peak memory {:.0f} MiB\n", PeakMemory());
  }

 private:
  /// A scene that is loaded beside the active one counts with that.
  void Arrive(Scene&) {
    const Scene& scene = scenes::Active();
    current_ = static_cast<std::size_t>(std::ranges::find(scenes_, scene.Name(), &Figures::scene) - scenes_.begin());
    if (current_ == scenes_.size()) scenes_.push_back({scene.Name()});
    arrived_ = true;
  }

  App& app_;
  std::vector<Figures> scenes_;
  std::size_t current_ = 0;
  Took loading_;
  bool arrived_ = false;
};

}  // namespace

void Bench(const Options& options, Tally& tally) {
  Trial trial(options.settings, tally);
  const std::vector<play::Road> roads = options.scene.empty() ? SetOutFor(options.road) : std::vector<play::Road>{};
  offscreen::Open();
  Stopwatch stopwatch(trial.App());
  play::Robot robot([&] { stopwatch.RunFrame(); });
  stopwatch.Start(options.scene);
  if (roads.empty()) robot.Wait(kSecondsInOneScene);
  for (const play::Road& road : roads) play::Travel(robot, road);
  stopwatch.Print();
}

}  // namespace playtest
