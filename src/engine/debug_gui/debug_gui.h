#pragma once

#include <optional>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/math.h"

/// Widgets for testers, stated anew every frame. They lie above everything, and a touch that begins on a button,
/// toggle, slider or scroll view reaches no canvas, collider or gesture. They work with and without a picture.
///
///     debug_gui::OnWidgets() += {this, &Overlay::Widgets};
///     void Overlay::Widgets() { if (debug_gui::Button({10, 10, 120, 40}, "Again")) Restart(); }
///
/// Texts may hold `<b>` and `<color=…>` tags. A widget is known from frame to frame by its kind and its turn.
namespace engine::debug_gui {

/// In pixels from the top left of the screen, or of the content of the scroll view that it is in.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

struct Style {
  float font_size = 16;  ///< in pixels
  bool framed = true;    ///< a button without a frame is only a place to tap

  float LineHeight() const { return 1.25f * font_size; }
};

/// Raised once a frame, after the late steps. The widget functions throw anywhere else.
Event<>& OnWidgets();

/// Wraps at the rectangle's width.
void Label(Rect rect, std::string_view text, Style style = {});
/// True in the frame in which it is tapped.
bool Button(Rect rect, std::string_view text, Style style = {});
/// A button that stays down. Answers with the new state.
bool Toggle(Rect rect, bool on, std::string_view text, Style style = {});
/// Answers with the new value.
float Slider(Rect rect, float value, float low, float high);

/// The widgets up to `EndScroll` lie on `content_size`, seen through `view`; a drag scrolls and taps nothing.
/// Answers with the new offset, which is clamped to the content. Scroll views do not nest.
Vec2 BeginScroll(Rect view, Vec2 offset, Vec2 content_size);
void EndScroll();

enum class Kind { Label, Button, Toggle, Slider, ScrollView };

/// For robots: the visible part of the last frame's first such widget whose text holds `text`, in a pointer's pixels,
/// from the bottom left.
std::optional<Box> Find(Kind kind, std::string_view text = {});

}  // namespace engine::debug_gui
