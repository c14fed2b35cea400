#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/rect.h"

namespace engine::ui {

class ScrollBar;

/// Lets a finger slide `content`, a child, behind its own rectangle. It moves in real time. Add a `Mask` to clip it.
/// Other drag targets on its object get the same drags.
class ScrollView final : public Element, public DragTarget {
 public:
  static void Describe(Fields<ScrollView>& fields);

  /// 0 shows the content's left or bottom end and 1 its right or top end. It goes beyond while overstretched.
  Vec2 Scroll() const;
  /// These also stop the glide along that axis.
  void SetScrollX(float share) { SetScroll(0, share); }
  void SetScrollY(float share) { SetScroll(1, share); }

  /// Of the content, in the view's units a second.
  Vec2 Velocity() const { return velocity_; }
  void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
  bool IsDragged() const { return dragged_; }

  Ref<Rect> content;
  bool horizontal = true;
  bool vertical = true;
  /// Roughly the seconds in which it springs back from beyond an end. At 0 it never passes one.
  float elasticity = 0.1f;
  /// The share of its speed that is left after gliding for a second.
  float glide = 0.135f;
  /// Its object is switched off while all of the content fits.
  Ref<ScrollBar> bar;
  /// With `Scroll`, once in each frame in which the content has moved.
  Actions<Vec2> on_scroll;

 private:
  void OnDisable() override;
  void OnLateFrame() override;
  void OnGrab(const Pointer&) override { velocity_ = {}; }
  void OnDragStart(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnDragEnd(const Pointer& pointer) override;

  bool Slides(int axis) const { return axis == 0 ? horizontal : vertical; }
  Box ContentBox() const;
  Box Travel() const;
  void SetScroll(int axis, float share);
  void Coast(float seconds);
  void ShowBar();

  bool dragged_ = false;
  Vec2 grip_;  // the content's anchored position less the finger's place in the view
  Vec2 velocity_;
  std::optional<Vec2> last_position_;
};

/// Shows, by the anchors of its `handle`, which should have no size of its own, what part of a scroll view is seen, and
/// scrolls it when touched.
class ScrollBar final : public Element, public PressTarget, public DragTarget {
 public:
  static void Describe(Fields<ScrollBar>& fields);

  Ref<Rect> handle;
  bool vertical = true;

 private:
  friend class ScrollView;

  void OnPointerDown(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;

  int Axis() const { return vertical ? 1 : 0; }
  float ShareAt(Vec2 pixel) const;
  void Show(ScrollView& view, float seen_share);

  Ref<ScrollView> view_;
  float grip_ = 0;  // from the handle's start to the finger, as a share of the bar
};

}  // namespace engine::ui
