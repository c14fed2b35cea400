#pragma once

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

}  // namespace app
