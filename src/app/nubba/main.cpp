/*
 * Starts the game: it fills the run settings from defaults and flags, builds the app and its
 * window, and plays until the window is done. Exceptions derived from std::exception end in a
 * message and a failing exit code.
 */
#include <cstdlib>
#include <optional>
#include <random>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "app/flags/flags.h"
#include "app/game.h"
#include "engine/audio/output.h"
#include "engine/content/content.h"
#include "engine/core/memory.h"
#include "engine/core/temporary_folder.h"
#include "engine/window/window.h"

namespace {

namespace fs = std::filesystem;

int Play(int argc, char** argv) {
  engine::RunSettings settings{.data_dir = app::DefaultDataDir(), .seed = std::random_device{}(), .live = true};
  bool fullscreen = false;
  std::string test_scene;

  CLI::App command("Nubba: tap-and-drag games for children of three to six.", "nubba");
  app::AddRunFlags(command, settings, "--window", engine::kSmallestWindow);
  command.add_flag("--fullscreen", fullscreen, "Fill the screen");
  // Not in the help: opens any scene, also one of those kept with the tests.
  command.add_option("--test-scene", test_scene)->group("");
  // On --help or a bad flag this macro returns from Play with CLI11's exit code, before an app or
  // window exists.
  CLI11_PARSE(command, argc, argv);
  // Declared ahead of the app and the window, so it is destroyed after both and the folder object
  // outlives their use of it.
  std::optional<engine::TemporaryFolder> scratch;
  // Checked only after parsing, since --data-dir may have filled an empty default.
  if (settings.data_dir.empty()) {
    fmt::print(stderr,
               "nubba: no home folder is known (HOME and XDG_DATA_HOME are not set, and the account has none), "
               "so this game keeps nothing; give one with --data-dir\n");
    settings.data_dir = scratch.emplace().Path();
  }
  settings.content_dirs = test_scene.empty() ? engine::content::GameDirs() : engine::content::TestDirs();

  engine::App app(settings, app::RegisterGame);
  engine::Window window("Nubba", fullscreen ? engine::WindowMode::Fullscreen : engine::WindowMode::Resizable);
  app.Start(test_scene);
  window.Play(app);
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  engine::TuneAllocator();
  engine::KeepSoundLibraryQuiet();
  try {
    return Play(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "nubba: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
