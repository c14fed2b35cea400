#pragma once

#include "engine/input/input.h"
#include "engine/scene/actions.h"

namespace engine::ui {

/// The touch that an event is about.
struct Pointer : Touch {
  /// The graphic or collider that it went down on.
  Ref<Object> hit;
};

// A component takes pointer events by deriving from any of these as well. An event climbs from what was hit to the
// nearest object with a running component that takes it, and goes to all such components there.

class PressTarget {
 public:
  virtual void OnPointerDown(const Pointer&) {}
  /// Wherever the finger is by then; also when another object's drag takes the finger away.
  virtual void OnPointerUp(const Pointer&) {}
  virtual bool TakesPresses() const { return true; }

 protected:
  ~PressTarget() = default;
};

class ClickTarget {
 public:
  /// After `OnPointerUp`, if the finger went down and up on this object and dragged no other.
  virtual void OnPointerClick(const Pointer&) = 0;
  virtual bool TakesClicks() const { return true; }

 protected:
  ~ClickTarget() = default;
};

class DragTarget {
 public:
  /// A finger has gone down that may yet drag it.
  virtual void OnGrab(const Pointer&) {}
  /// The finger has left the spot where it went down. The first `OnDrag` follows at once.
  virtual void OnDragStart(const Pointer&) {}
  /// In each frame in which the finger has moved.
  virtual void OnDrag(const Pointer&) {}
  virtual void OnDragEnd(const Pointer&) {}
  virtual bool TakesDrags() const { return true; }

 protected:
  ~DragTarget() = default;
};

/// Pointer events as event lists, for a graphic or a collider. Kinds that nobody listens to climb on.
class Trigger final : public Component, public PressTarget, public ClickTarget, public DragTarget {
 public:
  static void Describe(Fields<Trigger>& fields);

  Actions<const Pointer&> on_down, on_up, on_click, on_drag_start, on_drag, on_drag_end;

 private:
  void OnPointerDown(const Pointer& pointer) override { on_down(pointer); }
  void OnPointerUp(const Pointer& pointer) override { on_up(pointer); }
  void OnPointerClick(const Pointer& pointer) override { on_click(pointer); }
  void OnDragStart(const Pointer& pointer) override { on_drag_start(pointer); }
  void OnDrag(const Pointer& pointer) override { on_drag(pointer); }
  void OnDragEnd(const Pointer& pointer) override { on_drag_end(pointer); }

  bool TakesPresses() const override { return on_down || on_up; }
  bool TakesClicks() const override { return bool{on_click}; }
  bool TakesDrags() const override { return on_drag_start || on_drag || on_drag_end; }
};

}  // namespace engine::ui
