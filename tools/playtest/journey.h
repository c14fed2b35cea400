#pragma once

#include <string_view>
#include <vector>

#include "tests/play/roads/roads.h"

namespace playtest {

/// The road of that name or "all" that have a robot; throws for any other name. Call it before the game starts: unless
/// there is more progress already, it saves a win for each level that is passed over on the way to them.
std::vector<play::Road> SetOutFor(std::string_view name);

}  // namespace playtest
