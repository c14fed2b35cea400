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

template <class Work>
float Milliseconds(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The processor time of this thread alone, which other programs on a busy machine do not stretch as they do the
/// wall clock's.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The median and the 99th percentile.
std::string Spread(std::vector<float> times) {
  if (times.empty()) return "-";
  std::ranges::sort(times);
  return fmt::format("{:.2f} / {:5.2f}", times[times.size() / 2], times[times.size() * 99 / 100]);
}

/// Of all visits to one scene; times in milliseconds.
struct Figures {
  std::string scene;
  float load = 0;
  std::vector<float> logic, logic_processor, drawing, whole;
  int draw_calls = 0;
  float memory = 0;
};

/// Runs and draws frames, and times them. A load's time is the logic of all frames in which it is under way, and the
/// first drawing after it; those frames count for nothing else.
class Stopwatch final : public Tracked {
 public:
  explicit Stopwatch(App& app) : app_(app) { scenes::OnLoaded() += {this, &Stopwatch::Arrive}; }

  void Start(std::string_view scene) {
    loading_ = Milliseconds([&] { app_.Start(scene); });
  }

  void RunFrame() {
    const double processor_start = ThreadMilliseconds();
    const float logic = Milliseconds([&] { app_.Frame(); });
    const auto logic_processor = static_cast<float>(ThreadMilliseconds() - processor_start);
    const float drawing = Milliseconds(offscreen::Draw);
    Figures& figures = scenes_[current_];
    figures.draw_calls = std::max(figures.draw_calls, LastDrawStatistics().draw_calls);
    figures.memory = std::max(figures.memory, MemoryNow());
    if (std::exchange(arrived_, false)) {
      figures.load = std::max(figures.load, std::exchange(loading_, 0) + logic + drawing);
    } else if (scenes::IsLoading()) {
      loading_ += logic;
    } else {
      figures.logic.push_back(logic);
      figures.logic_processor.push_back(logic_processor);
      figures.drawing.push_back(drawing);
      figures.whole.push_back(logic + drawing);
    }
  }

  void Print() const {
    constexpr std::string_view kRow = "{:<28}{:>7}{:>8}{:>15}{:>15}{:>15}{:>15}{:>7}{:>6}\n";
    fmt::print(
        "Times in ms; median / 99th percentile. Load, draw calls and memory at their worst. Logic is timed by the\n"
        "clock and by the processor time of its thread, which a busy machine does not stretch.\n");
    fmt::print(kRow, "scene", "frames", "load", "logic", "logic cpu", "drawing", "frame", "calls", "MiB");
    for (const Figures& row : scenes_) {
      fmt::print(kRow, row.scene, row.whole.size(), std::lround(row.load), Spread(row.logic),
                 Spread(row.logic_processor), Spread(row.drawing), Spread(row.whole), row.draw_calls,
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
  float loading_ = 0;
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
