#pragma once

#include <filesystem>
#include <string>

#include "engine/core/run.h"

namespace CLI {
class App;
}

namespace app {

/// The flags that the game and its tools share: --device, --data-dir, and the screen's size under the name `size_flag`,
/// which refuses a size below `smallest`. Parsing writes to `settings`.
void AddRunFlags(CLI::App& command, engine::RunSettings& settings, const std::string& size_flag,
                 engine::Pixels smallest);

/// Where progress is kept when no --data-dir is given: under XDG_DATA_HOME, else under HOME, else under the home folder
/// that the system's user database gives the account. Empty when none of them is an absolute path.
std::filesystem::path DefaultDataDir();

/// The same, from those three; a null one is not set.
std::filesystem::path DefaultDataDir(const char* xdg_data_home, const char* home, const char* account_home);

}  // namespace app
