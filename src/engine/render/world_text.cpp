/*
 * Names the fields that can be set on a text, and passes their present values to a cached layout
 * each time it is drawn or measured.
 */
#include "engine/render/world_text.h"

namespace engine {

void WorldText::Describe(Fields<WorldText>& fields) {
  fields.Inherit<Renderer>();
  fields.Add("text", &WorldText::text);
  fields.Add("size", &WorldText::size);
  fields.Add("smallest_size", &WorldText::smallest_size);
  fields.Add("align", &WorldText::align);
  fields.Add("box", &WorldText::box);
  fields.Add("bold", &WorldText::bold);
  fields.Add("color", &WorldText::color);
  fields.Add("outline", &WorldText::outline);
  fields.Add("outline_color", &WorldText::outline_color);
}

const TextLayout& WorldText::Layout() const {
  // A zero `box` has no width, so the text never wraps.
  layout_.Set(text, {.size = size, .smallest_size = smallest_size, .align = align, .bold = bold}, Box::Around({}, box));
  return layout_;
}

}  // namespace engine
