/*
 * Sends a robot along the chosen roads through the game and, when the road is "all", starts the
 * game afresh to check that the map's buttons are open. The robot is given RunFrame as its
 * callback for stepping the game, while scene loads reach Arrive, which keeps the trail that
 * reports and errors quote. A failure leaves as an exception and ends the run.
 */
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/phase.h"
#include "engine/ui/control.h"
#include "game/shell/level_button.h"
#include "game/shell/level_progression.h"
#include "tests/play/roads/shell.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/journey.h"

namespace playtest {
namespace {

using namespace engine;

/// Long enough for a scene to have faded in.
constexpr int kFramesBeforeShot = 90;

/// Goes along with the robot, noting each scene and taking a picture of it.
class Companion final : public Tracked {
 public:
  Companion(App& app, const std::filesystem::path& shots) : app_(app) {
    robot_.KeepShotsIn(shots);
    scenes::OnLoaded() += {this, &Companion::Arrive};
  }

  void Travel(const play::Road& road) {
    const double start = clock::PreciseRealTime();
    try {
      play::Travel(robot_, road);
    } catch (const std::exception& error) {
      robot_.Shot("stuck");
      throw std::runtime_error(fmt::format("{} is not finished: {}\nscenes: {}", road.name, error.what(), passed_));
    }
    // Taking the trail empties it, so the next road reports only the scenes loaded on its own way.
    fmt::print("{}: {}\n  finished in {:.0f} s; level counter {}\n", road.name, std::exchange(passed_, {}),
               clock::PreciseRealTime() - start, play::LevelCounter());
  }

  /// From a cold start to the map, where every button must take a tap.
  void FindAllOpen() {
    try {
      play::ReachMap(robot_);
      robot_.Shot("map");
    } catch (const std::exception& error) {
      robot_.Shot("stuck");
      throw std::runtime_error(
          fmt::format("after a restart the map is not reached: {}\nscenes: {}", error.what(), passed_));
    }
    // Gathers the names first, so that one error lists every shut button and not just the first.
    std::vector<std::string> shut;
    const std::vector<Ref<LevelButton>> buttons = LevelProgression::Instance->AllLevels();
    for (const Ref<LevelButton>& button : buttons) {
      if (!button->Get<ui::Button>()->IsInteractable()) shut.push_back(button->GetObject().Name());
    }
    if (!shut.empty())
      throw std::runtime_error(fmt::format("after a restart these are shut: {}", fmt::join(shut, ", ")));
    fmt::print("after a restart: {}\n  all {} buttons of the map are open\n", passed_, buttons.size());
  }

 private:
  void Arrive(Scene& scene) {
    // The first name goes in bare: scenes A and B give "A > B".
    passed_ += (passed_.empty() ? "" : " > ") + scene.Name();
    newest_ = scene.Name();
    frames_there_ = 0;
  }

  void RunFrame() {
    if (life::IsQuitting()) throw play::Stuck("the game has quit");
    app_.Frame();
    // Equality gives one picture per arrival, on the 90th frame counted; a scene left sooner gets
    // none.
    if (++frames_there_ == kFramesBeforeShot) robot_.Shot(newest_);
  }

  App& app_;
  play::Robot robot_{[this] { RunFrame(); }};
  std::string passed_;
  std::string newest_;
  int frames_there_ = 0;
};

}  // namespace

void Play(const Options& options, Tally& tally) {
  {
    // The block ends this trial, companion first, before the second one is built.
    Trial trial(options.settings, tally);
    const std::vector<play::Road> roads = SetOutFor(options.road);
    // Subscribes before Start, so that a scene loaded while starting is in the trail too.
    Companion companion(trial.App(), options.output);
    trial.App().Start();
    for (const play::Road& road : roads) companion.Travel(road);
  }
  if (options.road != "all") return;

  // The game is started again on what the first run left in the data folder.
  Trial trial(options.settings, tally);
  // An empty path stays empty, since joining it would name a relative folder "after-restart".
  Companion companion(trial.App(), options.output.empty() ? options.output : options.output / "after-restart");
  trial.App().Start();
  companion.FindAllOpen();
}

}  // namespace playtest
