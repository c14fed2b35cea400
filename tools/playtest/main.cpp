/*
 * Parses the command line into one Options, runs the chosen command on it and turns the outcome
 * into an exit code. Parsing only records which command was named; Run then fills in the content
 * folders, the data folder and the language before it calls that command. A command reports
 * trouble through the Tally or by throwing, and main turns an exception into a failure.
 */
#include <cstdlib>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "app/flags/flags.h"
#include "engine/audio/output.h"
#include "engine/content/content.h"
#include "engine/core/memory.h"
#include "engine/core/temporary_folder.h"
#include "engine/window/window.h"
#include "tools/playtest/commands.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;

using Command = void (*)(const Options&, Tally&);

// The parser writes straight into options and overlay, and its callbacks hold this, so the object
// must stay in place for as long as the parser is used.
struct CommandLine {
  CommandLine() {
    // Exactly one command must be named, so command is set once parsing succeeds. Subcommands
    // inherit fallthrough when they are added, so this comes before the calls to Add; it lets
    // --seed stand after the command's name too.
    parser.require_subcommand(1)->fallthrough();
    app::AddRunFlags(parser, options.settings, "--size", {64, 64});
    parser.add_option("--seed", options.settings.seed, "Equal seeds give equal runs")->capture_default_str();
    parser.add_option("--language", options.settings.language, "The device's language: en (default), ru, ...");
    parser.add_option("--content", overlay, "A folder whose files add to the content")->check(CLI::ExistingDirectory);
    parser.footer("Every command takes these options. Without --data-dir it starts from no saved progress.");

    Add("check", Check, "Load every scene, template and rig, in both languages");

    CLI::App& shot = Add("shot", Shot, "Take a picture of one scene of the game or the tests");
    shot.add_option("SCENE", options.scene)->required();
    shot.add_option("-o,--output", options.output, "A PNG file")->required();
    // Takes a single argument and splits it at the commas; otherwise the list would go on to
    // swallow the words after it, such as the scene in --at 0.5,2 Map. The default string is for
    // the help text alone, and the value itself comes from Options.
    shot.add_option("--at", options.moments, "Seconds after it opens; 0.5,2 gives FILE-0.5.png and FILE-2.png")
        ->delimiter(',')
        ->allow_extra_args(false)
        ->check(CLI::NonNegativeNumber)
        ->default_str("1");

    CLI::App& play = Add("play", Play, "Have a robot play from the map back to the map");
    play.add_option("ROAD", options.road, "A road's name, or all")->required();
    play.add_option("--shots", options.output, "A folder for pictures of the way");
    Add("roads", ListRoads, "List the roads that play takes");

    CLI::App& monkey = Add("monkey", Monkey, "Tap, drag, press back and leave the game at random");
    monkey.add_option("--minutes", options.minutes, "Of the game's time")->required()->check(CLI::PositiveNumber);
    CLI::Option* raided = monkey.add_option(
        "ROAD", options.raided_road,
        "Take over from the robot at random moments of this road, or all; it must then get out and win again");
    monkey.add_option("--scene", options.scene, "Start here")->excludes(raided);

    CLI::App& bench = Add("bench", Bench, "Measure each scene of a road");
    CLI::Option* road = bench.add_option("ROAD", options.road, "A road's name; all by default");
    bench.add_option("--scene", options.scene, "Only watch this scene for ten seconds")->excludes(road);

    CLI::App& compare =
        Add("compare", Compare, "Play a road drawing only what changed, and compare with frames drawn whole");
    compare.add_option("ROAD", options.road, "A road's name, or all")->required();
    compare.add_option("--shots", options.output, "A folder for the pictures of frames that differ");
  }

  CLI::App& Add(const std::string& name, Command run, const std::string& description) {
    return *parser.add_subcommand(name, description)->callback([this, run] { command = run; });
  }

  CLI::App parser{"Plays Nubba without a screen.", "playtest"};
  Options options;
  fs::path overlay;
  Command command = nullptr;
};

/// A scene asked for by name may be one of the tests', whose files never hide the game's own.
std::vector<fs::path> ContentDirs(const CommandLine& line) {
  std::vector<fs::path> dirs = engine::content::GameDirs();
  if (!line.overlay.empty()) dirs.insert(dirs.begin(), line.overlay);
  if (line.options.scene.empty()) return dirs;
  // Added at the back, and only when not there yet: with overlay O, game folder G and test folders
  // O and T, the order is O, G, T.
  for (const fs::path& dir : engine::content::TestDirs()) {
    if (std::ranges::find(dirs, dir) == dirs.end()) dirs.push_back(dir);
  }
  return dirs;
}

int Run(int argc, char** argv) {
  CommandLine line;
  CLI11_PARSE(line.parser, argc, argv);

  // Declared here to outlive the command, as data_dir may hold its path.
  const engine::TemporaryFolder fresh_folder;
  engine::RunSettings& settings = line.options.settings;
  settings.content_dirs = ContentDirs(line);
  if (settings.data_dir.empty()) settings.data_dir = fresh_folder.Path();
  // Check keeps an empty language, which it takes as a request for both en and ru.
  if (settings.language.empty() && line.command != Check) settings.language = "en";

  Tally tally;
  line.command(line.options, tally);
  // Faults fail every command, but logged errors fail only play: with 0 faults and 2 errors, play
  // fails, while a monkey run that returns succeeds.
  if (tally.faults == 0 && (tally.errors == 0 || line.command != Play)) return EXIT_SUCCESS;
  fmt::print(stderr, "playtest: failed with {} faults and {} errors\n", tally.faults, tally.errors);
  return EXIT_FAILURE;
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) {
  engine::TuneAllocator();
  engine::KeepSoundLibraryQuiet();
  // Has to come before anything is printed, as setvbuf must precede other operations on the
  // stream.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // keeps the report in step with the log
  try {
    return playtest::Run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
