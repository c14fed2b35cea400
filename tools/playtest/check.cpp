#include <fmt/format.h>

#include "engine/core/temporary_folder.h"
#include "tools/playtest/commands.h"

namespace playtest {
namespace {

/// Enough for the start-up to load its texts and voices.
constexpr int kStartUpFrames = 180;

}  // namespace

void Check(const Options& options, Tally& tally) {
  engine::RunSettings settings = options.settings;
  const auto languages =
      settings.language.empty() ? std::vector<std::string>{"en", "ru"} : std::vector{settings.language};
  for (const std::string& language : languages) {
    settings.language = language;
    const engine::TemporaryFolder fresh_folder;  // a saved choice would hide the device's language
    settings.data_dir = fresh_folder.Path();
    Trial trial(settings, tally);
    trial.App().Start();
    for (int frame = 0; frame < kStartUpFrames; ++frame) trial.App().Frame();
    const int files = engine::Registry::Current().CheckContent();
    fmt::print("{}: {} files checked, {} faults\n", language, files, tally.faults);
    if (tally.faults > 0) return;  // the next language would only repeat them
  }
}

}  // namespace playtest
