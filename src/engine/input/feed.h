#pragma once

#include <cstdint>
#include <string_view>

#include "engine/input/input.h"

/// Where touches and keys enter, from the window and from robots and tests alike. They show in order, from the next
/// frame on. Positions are screen pixels, y up. Going to the background cancels every touch and releases every key.
namespace engine::input::feed {

/// Any number that tells a finger from the others that are down. Moves and lifts of unknown fingers are ignored.
using FingerId = std::int64_t;

void FingerDown(Vec2 position, FingerId finger = 0);
void FingerMove(Vec2 position, FingerId finger = 0);
void FingerUp(FingerId finger = 0);
/// A mouse moves with its button up.
void Hover(Vec2 position);

void KeyDown(Key key);
void KeyUp(Key key);
void Type(std::string_view utf8);

}  // namespace engine::input::feed
