#pragma once

#include <optional>
#include <string>

#include "engine/core/enum.h"
#include "engine/core/math.h"

namespace engine {

/// `Back` is the phone's back key and Escape; `SecondaryButton` is the right one of a mouse.
ENGINE_ENUM(Key, int, Back, Home, Left, Right, Up, Down, Backspace, Enter, Space, SecondaryButton);

/// `Canceled` ends a touch that must not count as a tap or click.
ENGINE_ENUM(TouchPhase, int, Began, Moved, Stationary, Ended, Canceled);

/// In screen pixels, y up.
struct Touch {
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  Vec2 delta;  ///< since the last frame
  Vec2 start;
  /// It has been further than `input::DragThreshold` from its start, now or earlier.
  bool dragged = false;

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// What the player does in this frame. It changes only in `Phase::Input`, whatever the time scale.
///
/// The games follow one finger, the pointer; a mouse is a finger while its main button is down. The pointer has one
/// phase a frame, however quick it is, so no step of a tap or drag is lost. Small hands rest on the screen, so:
/// - a finger that lands while there is no pointer becomes it, whatever other fingers lie there;
/// - one that lands beside the pointer does nothing while it rests, and nothing at all once the pointer has dragged;
/// - but if it taps or drags while the pointer only rests, the pointer is canceled and this finger begins in its place.
namespace input {

/// Empty from the frame after it ended.
const std::optional<Touch>& Pointer();

bool PointerWentDown();
/// From the frame in which it went down until the one before it went up.
bool PointerIsHeld();
/// Ended or canceled.
bool PointerWentUp();
/// Stays where the last touch ended, and follows a mouse whose button is up.
Vec2 PointerPosition();

/// All fingers on the screen, and the pointer also in the frame in which it went up.
int TouchCount();

/// In pixels: a finger that stays this near to where it landed is tapping or holding.
float DragThreshold();

bool WentDown(Key key);
bool IsHeld(Key key);
/// Keeps a key that went down in this frame from all who ask `WentDown` after: so a phone gives its back key to what it
/// shows in front of the game. True when there was such a press to take. `IsHeld` still sees the key held.
bool TakeKey(Key key);
/// UTF-8.
const std::string& TypedText();

}  // namespace input
}  // namespace engine
