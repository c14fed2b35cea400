/*
 * Turns command-line text into run settings and works out where progress is kept when no folder is
 * given. AddRunFlags binds each flag to a field of the caller's settings, so nothing is written
 * until the command is parsed. The picture's size passes through ParseSize, which throws CLI11's
 * own error type so that a bad size is reported like other bad flags.
 */
#include "app/flags/flags.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "engine/core/text.h"

namespace app {
namespace {

constexpr int kLongestSide = 8192;

std::string Range(engine::Pixels smallest) {
  return fmt::format("from {}x{} to {}x{}", smallest.x, smallest.y, kLongestSide, kLongestSide);
}

// Text without exactly two parts counts as 0 on both sides, as does a side that is no number.
// "1280x720" gives 1280 and 720, while "1280" gives 0 and is refused as long as `smallest` is
// above 0.
engine::Pixels ParseSize(const std::string& flag, std::string_view text, engine::Pixels smallest) {
  const auto sides = engine::Split(text, 'x');
  const auto side = [&](std::size_t index) {
    const int pixels = sides.size() == 2 ? engine::ParseNumber<int>(sides[index]).value_or(0) : 0;
    if (pixels >= smallest[index] && pixels <= kLongestSide) return pixels;
    throw CLI::ValidationError(flag, fmt::format("give a size like 1280x720, {}", Range(smallest)));
  };
  return {side(0), side(1)};
}

}  // namespace

// `settings` must outlive the parsing, as the options refer to it. Its defaults have to be set
// before this call, because the help text copies the size now.
void AddRunFlags(CLI::App& command, engine::RunSettings& settings, const std::string& size_flag,
                 engine::Pixels smallest) {
  command.add_option("--device", settings.device, "Behave as on this kind of device")
      ->check(CLI::IsMember({"desktop", "phone"}))
      ->capture_default_str();
  command.add_option("--data-dir", settings.data_dir, "Keep progress and settings in this folder")
      ->type_name("DIR")
      ->check(CLI::Validator(
          [](const std::string& folder) {
            // To CLI11 an empty answer means that the value is valid.
            return folder.empty() ? "give a folder; an empty name would scatter the files in the current one" : "";
          },
          "DIR"));
  command
      .add_option_function<std::string>(
          size_flag,
          [&settings, size_flag, smallest](const std::string& text) {
            settings.screen_size = ParseSize(size_flag, text, smallest);
          },
          fmt::format("The picture's size in pixels, {}", Range(smallest)))
      ->type_name("WxH")
      ->default_str(fmt::format("{}x{}", settings.screen_size.x, settings.screen_size.y));
}

std::filesystem::path DefaultDataDir() {
  const passwd* account = getpwuid(getuid());
  return DefaultDataDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), account ? account->pw_dir : nullptr);
}

std::filesystem::path DefaultDataDir(const char* xdg_data_home, const char* home, const char* account_home) {
  // A null becomes an empty path, which is not absolute, so unset and relative folders are passed
  // over alike.
  const auto folder = [](const char* path) { return std::filesystem::path(path ? path : ""); };
  if (folder(xdg_data_home).is_absolute()) return folder(xdg_data_home) / "nubba";
  for (const char* chosen : {home, account_home}) {
    if (folder(chosen).is_absolute()) return folder(chosen) / ".local/share/nubba";
  }
  return {};
}

}  // namespace app
