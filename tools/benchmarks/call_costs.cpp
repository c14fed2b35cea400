// What a draw call costs where drawing is done in software, beside its pixels: a frame drawn only where it changed
// draws a batch once for each scissor box that it needs, each box a call, and every call is given the batch's
// triangles again. The batch is of small squares spread over the screen, each call with the scissor on a tile of its
// own, so that the pixels of a call are those of one square whatever the batch's size.

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "engine/all/register.h"
#include "engine/content/content.h"
#include "engine/render/batcher.h"
#include "engine/render/bitmap.h"
#include "engine/render/damage.h"
#include "engine/render/shaders.h"
#include "engine/scene/app.h"
#include "engine/window/window.h"
#include "tools/benchmarks/cases.h"
#include "tools/benchmarks/driver.h"

namespace benchmarks {
namespace {

using engine::Pixels;

constexpr int kWarmUpFrames = 10, kFrames = 60, kRuns = 3;
constexpr int kTile = engine::Damage::kTile;
/// Of each small picture, as many a piece of the screen's pictures are.
constexpr int kSide = 16;
constexpr int kTriangles[] = {2, 32, 128, 480};
constexpr int kCalls[] = {1, 16, 32, 48, 64};

GLuint PlainProgram() {
  const GLuint program = LinkProgram(engine::VertexShaderSource(), engine::FragmentShaderSource(engine::kPlain));
  if (program == 0) throw std::runtime_error("the driver refused the plain colour program");
  return program;
}

/// Small squares of half-transparent plain colour, as a batch of pieces spread over the screen: one in the corner of
/// each tile, the tiles in rows from the bottom left, and again in the next corner once every tile has one.
void SendSquares(int triangles, Pixels screen) {
  const Pixels tiles = screen / kTile;
  const std::uint32_t color = engine::PackColor({0.25f, 0.2f, 0.15f, 0.5f});
  std::vector<engine::GpuVertex> vertices;
  std::vector<std::uint32_t> indices;
  for (int square = 0; square < triangles / 2; ++square) {
    const int tile = square % (tiles.x * tiles.y), round = square / (tiles.x * tiles.y);
    const glm::vec2 corner{(tile % tiles.x) * kTile + (round % 2) * 32 + 4,
                           (tile / tiles.x) * kTile + (round / 2) * 32 + 4};
    const auto vertex = [&](glm::vec2 pixel) {
      const glm::vec2 clip = pixel / glm::vec2(screen) * 2.f - 1.f;
      return engine::GpuVertex{{clip, 0, 1}, {0, 0}, {0, 0}, color, 0.5f};
    };
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const glm::vec2& at :
         {corner, corner + glm::vec2{kSide, 0}, corner + glm::vec2(kSide), corner + glm::vec2{0, kSide}})
      vertices.push_back(vertex(at));
    for (const std::uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(first + index);
  }
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(engine::GpuVertex)), vertices.data(),
               GL_STATIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STATIC_DRAW);
}

struct Taken {
  double processor = 0, clock = 0;
};

/// Frames that draw the batch `calls` times, each within a tile of its own, in rows from the bottom left, which holds
/// at most one square of it: the pixels of a call are those of one square. The median of each run of frames, and the
/// least over a few runs, as other work on a busy machine only ever adds.
Taken Measure(int triangles, int calls, Pixels screen) {
  const int columns = screen.x / kTile;
  Taken least{1e9, 1e9};
  for (int run = 0; run < kRuns; ++run) {
    std::vector<double> processor, clock;
    for (int frame = 0; frame < kWarmUpFrames + kFrames; ++frame) {
      const auto start = std::chrono::steady_clock::now();
      const double processor_start = Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
      for (int call = 0; call < calls; ++call) {
        glScissor(call % columns * kTile, call / columns * kTile, kTile, kTile);
        glDrawElements(GL_TRIANGLES, triangles * 3, GL_UNSIGNED_INT, nullptr);
      }
      glFinish();
      if (frame < kWarmUpFrames) continue;
      processor.push_back(Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - processor_start);
      clock.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    least = {std::min(least.processor, MedianOf(processor)), std::min(least.clock, MedianOf(clock))};
  }
  return least;
}

/// The slope of the line nearest to the points, by least squares.
double SlopeOf(const std::vector<double>& x, const std::vector<double>& y) {
  const double n = static_cast<double>(x.size());
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (std::size_t i = 0; i < x.size(); ++i) sx += x[i], sy += y[i], sxx += x[i] * x[i], sxy += x[i] * y[i];
  return (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

}  // namespace

void CallCosts(Pixels screen) {
  const engine::App app({.content_dirs = engine::content::TestDirs(),
                         .data_dir = std::filesystem::temp_directory_path() / "nubba-benchmarks",
                         .screen_size = screen},
                        engine::RegisterEngine);
  const engine::Window window("Benchmark", engine::WindowMode::Offscreen);
  const char* threads = std::getenv("LP_NUM_THREADS");
  fmt::print(
      "Draw calls of one batch of small squares spread over the screen, at {}x{}, drawn by {} on {} rasteriser\n"
      "thread(s) (LP_NUM_THREADS; 0 is the main thread alone). Each call has the scissor on a tile of its own that\n"
      "holds one square. For each count of calls: the median processor time of the whole process for a frame that\n"
      "makes them and waits until they are drawn, and by the clock, in microseconds (the least of 3 runs). Per call:\n"
      "the slope of the line nearest to them, in microseconds.\n",
      screen.x, screen.y, reinterpret_cast<const char*>(glGetString(GL_RENDERER)), threads ? threads : "the engine's");
  const GLuint program = PlainProgram();
  glUseProgram(program);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  GLuint vertex_array = 0, buffers[2] = {};
  glGenVertexArrays(1, &vertex_array);
  glBindVertexArray(vertex_array);
  glGenBuffers(2, buffers);
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  DescribeEngineVertices();

  fmt::print("{:>10}", "triangles");
  for (const int calls : kCalls) fmt::print("{:>14}", fmt::format("{} calls", calls));
  fmt::print("{:>16}{:>16}\n", "per call cpu", "per call clock");
  glEnable(GL_SCISSOR_TEST);
  for (const int triangles : kTriangles) {
    SendSquares(triangles, screen);
    std::vector<double> counts, processor, clock;
    fmt::print("{:>10}", triangles);
    for (const int calls : kCalls) {
      const Taken taken = Measure(triangles, calls, screen);
      counts.push_back(calls);
      processor.push_back(taken.processor * 1e3);
      clock.push_back(taken.clock * 1e3);
      fmt::print("{:>14}", fmt::format("{:.0f}/{:.0f}", taken.processor * 1e3, taken.clock * 1e3));
    }
    fmt::print("{:>16.1f}{:>16.1f}\n", SlopeOf(counts, processor), SlopeOf(counts, clock));
  }
  glDeleteBuffers(2, buffers);
  glDeleteVertexArrays(1, &vertex_array);
  glDeleteProgram(program);
}

}  // namespace benchmarks
