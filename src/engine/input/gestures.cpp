/*
 * Turns the pointer's touch into gesture events, one step in each `Phase::Gestures`. A touch is
 * picked once, where it begins, and its `Gesture` record is then kept up to date and handed by
 * reference to the listeners. While it lasts it is held, and it may become a drag; its end raises
 * the tap or the end of the drag, then the release. A touch that begins in front of the UI is left
 * alone.
 */
#include "engine/input/gestures.h"

#include <utility>

#include "engine/core/phase.h"
#include "engine/core/run.h"
#include "engine/input/input.h"
#include "engine/input/picking.h"
#include "engine/render/camera.h"

namespace engine {

Vec3 Gesture::WorldPoint(float z) const { return Camera::Main()->ScreenToPlane(position, z); }

namespace gestures {
namespace {

Swipe WayOf(Vec2 stroke) {
  // A tie goes to the horizontal: (-30, 30) is `Left`.
  if (std::abs(stroke.x) >= std::abs(stroke.y)) return stroke.x < 0 ? Swipe::Left : Swipe::Right;
  return stroke.y < 0 ? Swipe::Down : Swipe::Up;
}

class Recognizer final : public Tracked {
 public:
  Recognizer() { OnPhase(Phase::Gestures) += {this, &Recognizer::Step}; }

  GestureEvent on_start, on_held, on_drag_start, on_drag, on_swipe, on_drag_end, on_tap, on_up;

 private:
  void Step() {
    const std::optional<Touch>& touch = input::Pointer();
    if (!touch) return;
    // The frame of the landing goes on to `Hold`, so `on_held` follows `on_start` at once.
    if (touch->phase == TouchPhase::Began) Begin(*touch);
    if (!following_) return;

    gesture_.position = touch->position;
    gesture_.delta = touch->delta;
    if (touch->IsOver()) {
      End(*touch);
    } else {
      Hold(*touch);
    }
  }

  void Begin(const Touch& touch) {
    const std::optional<Hit> hit = picking::At(touch.position);
    // `HitLayer` runs front to back, so this refuses `DebugGui` and `StandIn`.
    following_ = !hit || hit->layer >= HitLayer::Ui;
    if (!following_) return;
    gesture_ = {.picked = hit ? hit->object : nullptr,
                .over_ui = hit && hit->layer == HitLayer::Ui,
                .position = touch.position,
                .start = touch.position};
    stroke_start_ = touch.position;
    dragging_ = false;
    Raise(on_start);
  }

  void Hold(const Touch& touch) {
    const bool turned = FollowStroke();
    Raise(on_held);
    if (!touch.dragged) return;
    if (!std::exchange(dragging_, true)) Raise(on_drag_start);
    Raise(on_drag);
    if (turned) Raise(on_swipe);
  }

  void End(const Touch& touch) {
    following_ = false;
    // A canceled touch that has not dragged gets `on_up` alone.
    if (dragging_) {
      Raise(on_drag_end);
    } else if (touch.phase == TouchPhase::Ended) {
      Raise(on_tap);
    }
    Raise(on_up);
  }

  /// True when the finger has taken a new way.
  bool FollowStroke() {
    const Vec2 stroke = gesture_.position - stroke_start_;
    // The stroke's start stays put until the threshold is passed, so slow moves add up. With a
    // threshold of 20, going right by 25 is a turn, 25 more is not, and then 25 up is one again.
    if (glm::length(stroke) <= input::DragThreshold()) return false;
    stroke_start_ = gesture_.position;
    return std::exchange(gesture_.swipe, WayOf(stroke)) != WayOf(stroke);
  }

  void Raise(const GestureEvent& event) { event.RaiseGuarded("a gesture", gesture_); }

  Gesture gesture_;
  Vec2 stroke_start_;
  bool following_ = false;
  bool dragging_ = false;
};

PerRun<Recognizer> recognizer;

}  // namespace

GestureEvent& OnTouchStart() { return recognizer->on_start; }
GestureEvent& OnTouchHeld() { return recognizer->on_held; }
GestureEvent& OnDragStart() { return recognizer->on_drag_start; }
GestureEvent& OnDrag() { return recognizer->on_drag; }
GestureEvent& OnSwipe() { return recognizer->on_swipe; }
GestureEvent& OnDragEnd() { return recognizer->on_drag_end; }
GestureEvent& OnTap() { return recognizer->on_tap; }
GestureEvent& OnTouchUp() { return recognizer->on_up; }

}  // namespace gestures
}  // namespace engine
