#include <fmt/format.h>

#include "tools/playtest/commands.h"

namespace playtest {

void Check(const Options& options, Tally& tally) {
  engine::RunSettings settings = options.settings;
  const auto languages =
      settings.language.empty() ? std::vector<std::string>{"en", "ru"} : std::vector{settings.language};
  for (const std::string& language : languages) {
    settings.language = language;
    const Trial trial(settings, tally);
    const int files = engine::Registry::Current().CheckContent();
    fmt::print("{}: {} files checked, {} faults\n", language, files, tally.faults);
    if (tally.faults > 0) return;  // the next language would only repeat them
  }
}

}  // namespace playtest
