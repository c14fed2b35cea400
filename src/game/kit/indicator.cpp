/*
 * Copies `value` into the image's fill amount each frame, if there is an image.
 */
#include "game/kit/indicator.h"

void Indicator::Describe(engine::Fields<Indicator>& fields) {
  fields.Add("value", &Indicator::value);
  fields.Add("fillerImage", &Indicator::fillerImage);
}

void Indicator::OnFrame() {
  if (fillerImage) fillerImage->SetFillAmount(value);
}
