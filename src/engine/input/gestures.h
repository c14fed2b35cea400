#pragma once

#include "engine/core/enum.h"
#include "engine/core/event.h"
#include "engine/scene/object.h"

namespace engine {

ENGINE_ENUM(Swipe, int, None, Left, Right, Up, Down);

/// The pointer's present or last touch. There is one record, valid for the whole run, and all listeners share it:
/// what one writes to `picked`, the others see until the touch is over.
struct Gesture {
  /// The frontmost UI graphic or collider where the touch began, whatever becomes of it afterwards.
  Ref<Object> picked;
  /// It began on the UI, so `picked` is no collider.
  bool over_ui = false;

  /// Screen pixels, y up.
  Vec2 position;
  Vec2 start;
  Vec2 delta;  ///< since the last frame
  /// The way that it last went for a drag threshold's length.
  Swipe swipe = Swipe::None;

  bool Picked(const Object& object) const { return picked == &object; }
  /// What the main camera shows under the finger, in the world's plane at `z`. Throws when there is no such camera.
  Vec3 WorldPoint(float z = 0) const;
};

/// Every listener hears every touch, also with nothing picked and at time scale 0, except those that begin on the
/// debug GUI or a stand-in. Within a frame the events come in the order below.
namespace gestures {

using GestureEvent = Event<Gesture&>;

GestureEvent& OnTouchStart();
/// Every frame from the start until the one before the touch is up.
GestureEvent& OnTouchHeld();

/// Once the finger has passed the drag threshold.
GestureEvent& OnDragStart();
/// Every frame from then on, moving or not.
GestureEvent& OnDrag();
/// Once for each stroke: when a drag starts, and whenever it turns to another of the four ways.
GestureEvent& OnSwipe();
GestureEvent& OnDragEnd();

/// The finger lifts without having dragged, however long it was down.
GestureEvent& OnTap();
/// Lifted or canceled.
GestureEvent& OnTouchUp();

}  // namespace gestures
}  // namespace engine
