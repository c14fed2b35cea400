#pragma once

#include "engine/ui/rect.h"

/// A bar whose handle covers a share of the handle's parent. Give the handle `anchor: Fill`.
class FillBar final : public engine::ui::Element {
 public:
  ENGINE_MEMBER_ENUM(Direction, int, LeftToRight, RightToLeft, BottomToTop, TopToBottom);
  ENGINE_MEMBER_ENUM(Axis, int, Horizontal, Vertical);

  static void Describe(engine::Fields<FillBar>& fields);

  float value() const { return m_Value; }
  /// Clamped to 0..1.
  void SetValue(float value);
  Direction direction() const { return m_Direction; }
  void SetDirection(Direction direction);
  engine::Ref<engine::ui::Rect> handleRect() const { return m_HandleRect; }
  void SetHandleRect(engine::Ref<engine::ui::Rect> handle);

 private:
  void OnEnable() override;

  Axis axis() const;
  bool reverseValue() const;
  void LayOut();

  engine::Ref<engine::ui::Rect> m_HandleRect;
  Direction m_Direction = Direction::LeftToRight;
  float m_Value = 0.2f;
};
