/*
 * Draws a string through a text layout that it keeps. `Layout` hands over the current text, style
 * and box on every call, so changed fields need no notice.
 */
#include "engine/ui/text.h"

namespace engine::ui {

void Text::Describe(Fields<Text>& fields) {
  fields.Inherit<Graphic>();
  fields.Add("text", &Text::text);
  fields.Add("size", &Text::size);
  fields.Add("best_fit", &Text::best_fit);
  fields.Add("smallest_size", &Text::smallest_size);
  fields.Add("align", &Text::align);
  fields.Add("wrap", &Text::wrap);
  fields.Add("bold", &Text::bold);
  fields.Add("rich", &Text::rich);
  fields.Add("line_spacing", &Text::line_spacing);
  fields.Add("outline", &Text::outline);
  fields.Add("outline_width", &Text::outline_width);
}

const TextLayout& Text::Layout() const {
  const TextStyle style{.size = size,
                        .smallest_size = best_fit ? smallest_size : 0,
                        .align = align,
                        .wrap = wrap,
                        .bold = bold,
                        .rich = rich,
                        .line_spacing = line_spacing};
  // The same object is refilled each time, so a reference from an earlier call shows the new
  // state.
  layout_.Set(text, style, GetRect().LocalBox());
  return layout_;
}

void Text::Draw(Painter& painter, Color tint) const {
  // A fully transparent outline is given no width.
  Layout().Draw(painter, tint, outline, outline.a > 0 ? outline_width : 0);
}

}  // namespace engine::ui
