/*
 * Turns the touch under way into calls on the components that take presses, clicks or drags.
 * `Step` runs in the pointer phase: a new touch picks one object for each kind of event, later
 * steps follow the touch with those objects, and `Release` ends whatever is still open. Enabled
 * routers stand in a shared list; once it is empty, the next step releases the touch.
 */
#include "engine/ui/router.h"

#include <utility>

#include "engine/core/phase.h"
#include "engine/core/run.h"
#include "engine/input/picking.h"
#include "engine/ui/control.h"

namespace engine::ui {
namespace {

bool Takes(const PressTarget& target) { return target.TakesPresses(); }
bool Takes(const ClickTarget& target) { return target.TakesClicks(); }
bool Takes(const DragTarget& target) { return target.TakesDrags(); }

template <class Target>
Target* AsTarget(Component& component) {
  // The targets are looked up by a cast across the component's bases, and one that declines at the
  // moment counts as absent.
  auto* target = component.IsRunning() ? dynamic_cast<Target*>(&component) : nullptr;
  return target && Takes(*target) ? target : nullptr;
}

template <class Target>
Ref<Object> NearestWith(Ref<Object> object) {
  // Starts with the object itself. Where nothing takes the event, it passes to the parent.
  for (; object; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      if (AsTarget<Target>(*component)) return object;
    }
  }
  return {};
}

/// Follows the touch under way. It outlives the routers, so that a touch can be ended when its router is gone.
class Routing final : public Tracked {
 public:
  Routing() { OnPhase(Phase::Pointer) += {this, &Routing::Step}; }

  std::vector<Ref<Router>> routers;

 private:
  void Step() {
    const std::optional<Touch>& touch = input::Pointer();
    if (!touch || routers.empty()) return Release();
    if (touch->phase == TouchPhase::Began) return Press(*touch);
    Follow(*touch);
  }

  /// A target may switch its object off or add components: all that took the event at the outset still get it.
  template <class Target>
  void Send(Ref<Object> object, void (Target::*event)(const Pointer&)) {
    if (!object) return;
    takers_.clear();
    for (const auto& component : object->Components()) {
      if (AsTarget<Target>(*component)) takers_.push_back(component.get());
    }
    for (Component* taker : takers_) {
      Guard("a pointer event", taker, [&] { (dynamic_cast<Target*>(taker)->*event)(pointer_); });
    }
  }

  static Ref<Object> ObjectAt(Vec2 point) {
    const std::optional<Hit> hit = picking::At(point);
    return hit ? hit->object : nullptr;
  }

  void Press(const Touch& touch) {
    // Ends an earlier touch that never reached its end, so that its targets still get their
    // closing events.
    Release();
    pointer_ = {touch, ObjectAt(touch.position)};
    const Ref<Control> control = pointer_.hit ? pointer_.hit->GetInParents<Control>() : nullptr;
    if (const Ref<Router> router = Router::Current()) router->Select(control ? &control->GetObject() : nullptr);

    // Each kind is looked up by itself: with a toggle in a scroll view, the toggle can get the
    // click and the view the drag.
    pressed_ = NearestWith<PressTarget>(pointer_.hit);
    clicked_ = NearestWith<ClickTarget>(pointer_.hit);
    dragged_ = NearestWith<DragTarget>(pointer_.hit);
    Send(pressed_, &PressTarget::OnPointerDown);
    Send(dragged_, &DragTarget::OnGrab);
  }

  void Follow(const Touch& touch) {
    // Only the touch part is replaced; `hit` stays the object that was pressed.
    static_cast<Touch&>(pointer_) = touch;
    if (touch.dragged && dragged_ && touch.delta != Vec2{}) Drag();
    if (!touch.IsOver()) return;
    // The finger may end on another object, as long as the same click target is nearest to it.
    if (touch.phase == TouchPhase::Canceled || NearestWith<ClickTarget>(ObjectAt(touch.position)) != clicked_) {
      clicked_ = nullptr;
    }
    // Emptied before the call, so that `Release` below does not send a second `OnPointerUp`.
    Send(std::exchange(pressed_, {}), &PressTarget::OnPointerUp);
    Send(clicked_, &ClickTarget::OnPointerClick);
    Release();
  }

  void Drag() {
    if (!std::exchange(dragging_, true)) {
      // A drag takes the touch away from other objects. One that takes both keeps its press and
      // its click.
      if (clicked_ != dragged_) clicked_ = nullptr;
      if (pressed_ != dragged_) Send(std::exchange(pressed_, {}), &PressTarget::OnPointerUp);
      Send(dragged_, &DragTarget::OnDragStart);
    }
    Send(dragged_, &DragTarget::OnDrag);
  }

  void Release() {
    Send(pressed_, &PressTarget::OnPointerUp);
    if (std::exchange(dragging_, false)) Send(dragged_, &DragTarget::OnDragEnd);
    // Cleared only now, because the events above still carry it.
    pointer_ = {};
    pressed_ = clicked_ = dragged_ = nullptr;
  }

  Pointer pointer_;
  Ref<Object> pressed_, clicked_, dragged_;
  bool dragging_ = false;
  std::vector<Component*> takers_;
};

PerRun<Routing> routing;

}  // namespace

// Routers are added at the back, so the front one has been enabled longest.
Ref<Router> Router::Current() { return routing->routers.empty() ? nullptr : routing->routers.front(); }

void Router::OnEnable() { routing->routers.emplace_back(this); }

void Router::OnDisable() { std::erase(routing->routers, this); }

}  // namespace engine::ui
