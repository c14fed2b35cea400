/*
 * Runs the benchmark cases and prints a row of figures for each, or hands over to the pixel or
 * draw call measurements when the first argument asks for them. Every case gets its own app and
 * window, is warmed up, and is then timed frame by frame, with logic and drawing apart. The
 * samples are gathered in lists reserved beforehand, so that the timing does not add to the
 * allocations counted over the same frames.
 */
#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/all/register.h"
#include "engine/particles/particles.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/rig/rig.h"
#include "engine/scene/app.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "engine/window/window.h"
#include "tools/benchmarks/allocations.h"
#include "tools/benchmarks/cases.h"

namespace benchmarks {
namespace {

constexpr int kWarmUpFrames = 60, kFrames = 300;

// Holds the samples of one figure. Exactly kFrames of them must be added before the summary is
// asked for, as its positions are worked out from that constant and not from the list's length.
class Timings {
 public:
  // Room for every sample at once: growing the list later would allocate inside the loop whose
  // allocations are counted.
  Timings() { milliseconds_.reserve(kFrames); }

  void Add(double milliseconds) { milliseconds_.push_back(milliseconds); }

  template <class Work>
  void Time(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }

  // Sorts the samples in place, so their frame order is lost. With 300 of them it reads positions
  // 150 and 297, which leaves the two slowest frames out of the second figure.
  std::string MedianAndWorst() {
    std::ranges::sort(milliseconds_);
    return fmt::format("{:.2f} / {:.2f}", milliseconds_[kFrames / 2], milliseconds_[kFrames * 99 / 100]);
  }

 private:
  std::vector<double> milliseconds_;
};

/// The processor time of this thread alone, which other programs on a busy machine do not stretch as they do the
/// wall clock's.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// What was moving in the last frame measured, so that a figure is never read for less than its case claims.
std::string Census() {
  int particles = 0;
  for (const auto& emitter : engine::FindAll<engine::Particles>()) particles += emitter->Count();
  return fmt::format("{} tweens, {} rigs, {} particles", engine::tween::ActiveCount(),
                     engine::FindAll<engine::Rig>().size(), particles);
}

// Waits for the drawing to end, since otherwise the time could cover little more than handing the
// work over.
void Draw() {
  engine::DrawFrame();
  engine::WaitUntilDrawn();
}

// Measures one case from set-up to printed row. The app is made before the window and, being a
// local, outlives it.
void Measure(const Case& benchmark) {
  engine::App app({.content_dirs = engine::content::TestDirs(),
                   .data_dir = std::filesystem::temp_directory_path() / "nubba-benchmarks"},
                  engine::RegisterEngine);
  const engine::Window window("Benchmark", engine::WindowMode::Offscreen);
  engine::Object::Create("Camera")->Add<engine::Camera>()->GetObject().SetZ(-10);
  benchmark.set_up();
  // These frames run logic and drawing just as the measured ones do, but nothing of them is
  // recorded.
  for (int frame = 0; frame < kWarmUpFrames; ++frame) {
    app.Frame();
    Draw();
  }

  Timings logic, logic_processor, drawing;
  // Read after the lists above have reserved their room, so that is not counted. The difference
  // covers logic and drawing together and is divided by the 300 frames.
  const std::int64_t before = Allocations();
  for (int frame = 0; frame < kFrames; ++frame) {
    const double processor_start = ThreadMilliseconds();
    logic.Time([&] { app.Frame(); });
    logic_processor.Add(ThreadMilliseconds() - processor_start);
    drawing.Time(Draw);
  }
  const double allocations = static_cast<double>(Allocations() - before) / kFrames;
  // Taken once after the loop, so draw calls and overdraw are not medians like the times beside
  // them.
  const engine::DrawStatistics drawn = engine::LastDrawStatistics();
  fmt::print("{:<24}{:>16}{:>16}{:>16}{:>12}{:>10.1f}{:>13.2f}\n", benchmark.name, logic.MedianAndWorst(),
             logic_processor.MedianAndWorst(), drawing.MedianAndWorst(), drawn.draw_calls, drawn.overdraw, allocations);
  fmt::print("{:<24}{}\n", "", Census());
}

}  // namespace
}  // namespace benchmarks

int main(int count, char** arguments) {
  using benchmarks::kCases;
  // Stays empty without an argument, which later selects every case.
  const std::string_view only = count > 1 ? arguments[1] : "";
  // Accepts a size such as 800x600 and refuses 0x600, as both sides must be above zero.
  const auto read_size = [](const char* text, engine::Pixels& size) {
    return std::sscanf(text, "%dx%d", &size.x, &size.y) == 2 && size.x > 0 && size.y > 0;
  };
  if (only == "pixels") {
    engine::Pixels size{1280, 720};
    bool seen = false, understood = true;
    for (int i = 2; i < count; ++i) {
      const std::string_view argument = arguments[i];
      if (argument == "--window") {
        seen = true;
      } else {
        // One argument that is not a size spoils the whole command, which then falls through to
        // the usage text. Of several sizes the last one holds.
        understood &= read_size(arguments[i], size);
      }
    }
    if (understood) {
      benchmarks::PixelCosts(size, seen);
      return 0;
    }
  }
  if (only == "calls") {
    engine::Pixels size{1280, 720};
    if (count == 2 || (count == 3 && read_size(arguments[2], size))) {
      benchmarks::CallCosts(size);
      return 0;
    }
  }
  // Also reached by a pixels or calls command that was not understood: its extra argument makes
  // count greater than 2.
  if (count > 2 || (!only.empty() && std::ranges::count(kCases, only, &benchmarks::Case::name) == 0)) {
    fmt::print(stderr,
               "usage: benchmarks [CASE]\n       benchmarks pixels [WxH] [--window]\n       benchmarks calls [WxH]\n"
               "The cases are:\n");
    for (const auto& benchmark : kCases) fmt::print(stderr, "  {}\n", benchmark.name);
    fmt::print(stderr,
               "pixels: what each drawing program costs a pixel, on one rasteriser thread, in an unseen window or\n"
               "        with --window in one on the display\n"
               "calls: what a draw call of a batch costs beside its pixels, with the rasteriser's threads\n"
               "       (LP_NUM_THREADS=0 for the main thread alone)\n");
    return 2;
  }
  fmt::print(
      "For each frame at 1280x720; times are the median / the 99th percentile. Logic is timed by the clock and\n"
      "by the processor time of its thread, which a busy machine does not stretch.\n");
  fmt::print("{:<24}{:>16}{:>16}{:>16}{:>12}{:>10}{:>13}\n", "case", "logic ms", "logic cpu ms", "drawing ms",
             "draw calls", "overdraw", "allocations");
  for (const auto& benchmark : kCases) {
    if (only.empty() || benchmark.name == only) benchmarks::Measure(benchmark);
  }
}
