#include "game/kit/alignment.h"

#include "game/kit/get_screen.h"

void Alignment::Describe(engine::Fields<Alignment>& fields) {
  fields.Add("vAlign", &Alignment::vAlign);
  fields.Add("hAlign", &Alignment::hAlign);
  fields.Add("xOffset", &Alignment::xOffset);
  fields.Add("yOffset", &Alignment::yOffset);
  fields.Add("isUpdate", &Alignment::isUpdate);
  fields.Operation("SetAlignment", &Alignment::SetAlignment);
}

void Alignment::OnFrame() {
  if (isUpdate) SetAlignment();
}

void Alignment::SetAlignment() { GetObject().SetXY({BaseX() + xOffset, BaseY() + yOffset}); }

float Alignment::BaseX() const {
  if (hAlign == hAlignment::left) return GetScreen::left();
  if (hAlign == hAlignment::right) return GetScreen::right();
  if (hAlign == hAlignment::center) return (GetScreen::left() + GetScreen::right()) / 2;
  return GetObject().Position().x;
}

float Alignment::BaseY() const {
  if (vAlign == vAlignment::bottom) return GetScreen::bottom();
  if (vAlign == vAlignment::top) return GetScreen::top();
  if (vAlign == vAlignment::center) return (GetScreen::bottom() + GetScreen::top()) / 2;
  return GetObject().Position().y;
}
