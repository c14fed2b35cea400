#pragma once

#include "engine/core/callback.h"
#include "engine/scene/object.h"

namespace engine::ui {

inline constexpr char kEraseKey = '\b';

/// A row of digit keys and an erase key along the bottom of the screen, over all else, until it is destroyed.
Ref<Object> OpenKeypad(Callback<char> on_key);

}  // namespace engine::ui
