/*
 * Runs one scene offscreen and saves a picture of it at each requested moment, printing the draw
 * statistics alongside.
 */
#include <algorithm>

#include <fmt/format.h>

#include "engine/render/graphics.h"
#include "engine/window/offscreen.h"
#include "tools/playtest/commands.h"

namespace playtest {
namespace {

using namespace engine;

/// "map.png" becomes "map-2.5.png".
std::filesystem::path WithMoment(std::filesystem::path file, float seconds) {
  return file.replace_filename(fmt::format("{}-{}{}", file.stem().string(), seconds, file.extension().string()));
}

}  // namespace

void Shot(const Options& options, Tally& tally) {
  Trial trial(options.settings, tally);
  offscreen::Open();
  trial.App().Start(options.scene);

  std::vector<float> moments = options.moments;
  // One run serves all moments and its frames only go forward, so the earliest must come first.
  std::ranges::sort(moments);
  // Steps up to the frame nearest the moment, at least 1: if a frame took 0.02 s, 2.5 s would be
  // frame 125.
  for (const float moment : moments) {
    while (clock::Frame() < std::max(1L, std::lround(moment / clock::kFrame))) trial.App().Frame();
    const std::filesystem::path file = moments.size() == 1 ? options.output : WithMoment(options.output, moment);
    if (!SavePng(offscreen::Screenshot(), file)) throw std::runtime_error("the picture was not saved");
    const DrawStatistics drawn = LastDrawStatistics();
    fmt::print("{}: {} draw calls, overdraw {:.1f}\n", file.string(), drawn.draw_calls, drawn.overdraw);
  }
}

}  // namespace playtest
