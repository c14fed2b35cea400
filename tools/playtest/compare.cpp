#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/screen.h"
#include "engine/render/graphics.h"
#include "engine/window/offscreen.h"
#include "framework/localization/languages.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/journey.h"

namespace playtest {
namespace {

using namespace engine;

/// Frames compared are this many apart; every frame is drawn.
constexpr int kFramesApart = 3;
/// Levels of a channel by which the two ways may differ.
constexpr int kMostDifference = 1;
/// Frames for which the screen shows another size or language, each frame compared.
constexpr int kFramesChanged = 20;

/// The most that any channel of any pixel differs by.
int Difference(const Bitmap& a, const Bitmap& b) {
  if (a.Size() != b.Size()) return 255;
  const std::vector<std::uint32_t> one = a.Premultiplied(), other = b.Premultiplied();
  int most = 0;
  for (std::size_t i = 0; i < one.size(); ++i) {
    if (one[i] == other[i]) continue;
    for (int shift = 0; shift < 24; shift += 8) {
      most = std::max(
          most, std::abs(static_cast<int>((one[i] >> shift) & 0xFF) - static_cast<int>((other[i] >> shift) & 0xFF)));
    }
  }
  return most;
}

/// Draws every frame only where it changed, into a window that keeps its picture, and compares that picture now and
/// then with the same frame drawn whole.
class Comparer final : public Tracked {
 public:
  Comparer(App& app, std::filesystem::path shots) : app_(app), shots_(std::move(shots)) {
    scenes::OnLoaded() += {this, &Comparer::Arrive};
  }

  void RunFrame(bool compare_now = false) {
    app_.Frame();
    DrawFrame();
    if (compare_now || ++frame_ % kFramesApart == 0) Compare();
  }

  /// A while at another screen size inside the window, and a while in the other language, and back.
  void ChangeTheScreen() {
    const Pixels size = screen::Size();
    screen::Resize({size.x * 3 / 4, size.y});
    for (int frame = 0; frame < kFramesChanged; ++frame) RunFrame(true);
    screen::Resize(size);
    for (int frame = 0; frame < kFramesChanged; ++frame) RunFrame(true);
    const std::string language = Languages::GetLanguageName();
    Languages::SetLanguageByName(language == "ru" ? "en" : "ru");
    for (int frame = 0; frame < kFramesChanged; ++frame) RunFrame(true);
    Languages::SetLanguageByName(language);
    for (int frame = 0; frame < kFramesChanged; ++frame) RunFrame(true);
  }

  void Report() const {
    fmt::print("{} frames drawn where they changed, {} of them compared with the frame drawn whole: {} differ\n",
               frame_, compared_, differing_);
  }

  int Differing() const { return differing_; }

 private:
  void Arrive(Scene& scene) { scene_ = scene.Name(); }

  void Compare() {
    ++compared_;
    // Drawn into the same window, as a picture in memory may differ by a pixel where an edge runs through its centre.
    const Bitmap drawn = ReadWindow();
    ForgetWindowPicture();
    DrawFrame();
    const Bitmap whole = ReadWindow();
    const int difference = Difference(drawn, whole);
    if (difference <= kMostDifference) return;
    if (++differing_ > kMostReported) return;
    fmt::print("frame {} in {}: the picture drawn where it changed differs from the whole by {} levels\n", frame_,
               scene_, difference);
    if (shots_.empty()) return;
    const std::string name = fmt::format("{}-{}", scene_, frame_);
    SavePng(drawn, shots_ / (name + "-changed.png"));
    SavePng(whole, shots_ / (name + "-whole.png"));
  }

  static constexpr int kMostReported = 20;

  App& app_;
  std::filesystem::path shots_;
  std::string scene_;
  int frame_ = 0, compared_ = 0, differing_ = 0;
};

}  // namespace

void Compare(const Options& options, Tally& tally) {
  Trial trial(options.settings, tally);
  const std::vector<play::Road> roads = SetOutFor(options.road);
  offscreen::Open();
  Comparer comparer(trial.App(), options.output);
  play::Robot robot([&] { comparer.RunFrame(); });
  trial.App().Start();
  for (const play::Road& road : roads) {
    play::Travel(robot, road);
    comparer.ChangeTheScreen();
  }
  comparer.Report();
  if (comparer.Differing() > 0) throw std::runtime_error("frames drawn where they changed differ from the whole");
}

}  // namespace playtest
