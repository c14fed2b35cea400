/*
 * Shows a value from 0 to 1 by setting the anchors of a handle. The setters and the resize
 * listener lead to `LayOut`, which works from the present fields alone, so the setters can be
 * called in any order.
 */
#include "game/kit/fill_bar.h"

using namespace engine;

void FillBar::Describe(Fields<FillBar>& fields) {
  fields.Inherit<ui::Element>();
  fields.Add("m_HandleRect", &FillBar::m_HandleRect);
  fields.Add("m_Direction", &FillBar::m_Direction);
  fields.Add("m_Value", &FillBar::m_Value);
}

void FillBar::OnEnable() {
  Listen(GetRect().on_resize, {this, &FillBar::LayOut});
  LayOut();
}

void FillBar::SetValue(float value) {
  // Compares clamped values, so 1.5 after 1 causes no new layout.
  if (std::exchange(m_Value, Clamp01(value)) != Clamp01(value)) LayOut();
}

void FillBar::SetDirection(Direction direction) {
  m_Direction = direction;
  LayOut();
}

void FillBar::SetHandleRect(Ref<ui::Rect> handle) {
  m_HandleRect = handle;
  LayOut();
}

FillBar::Axis FillBar::axis() const {
  return m_Direction == Direction::LeftToRight || m_Direction == Direction::RightToLeft ? Axis::Horizontal
                                                                                        : Axis::Vertical;
}

bool FillBar::reverseValue() const {
  return m_Direction == Direction::RightToLeft || m_Direction == Direction::TopToBottom;
}

void FillBar::LayOut() {
  if (!m_HandleRect) return;
  Box anchors{Vec2(0), Vec2(1)};
  // The enum's value serves as the vector's index, so `Horizontal` must stay 0 and `Vertical` 1.
  // At 0.2, `LeftToRight` sets max.x to 0.2 and `RightToLeft` sets min.x to 0.8.
  const int along = static_cast<int>(axis());
  if (reverseValue()) {
    anchors.min[along] = 1 - m_Value;
  } else {
    anchors.max[along] = m_Value;
  }
  m_HandleRect->SetAnchors(anchors);
}
