#pragma once

#include <string_view>
#include <vector>

#include "tests/play/roads/roads.h"

namespace playtest {

int LevelCounter();

/// The road of that name or "all" of them; throws for any other name. Call it before the game starts: it saves the
/// progress of a child who has just reached the first of them, unless there is more already.
std::vector<play::Road> SetOutFor(std::string_view name);

}  // namespace playtest
