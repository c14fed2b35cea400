/*
 * Keeps the state of objects and components in step with their switches and calls the hooks that
 * follow from each change. `Refresh` compares the wanted state with the present one, wakes and
 * enables or disables, and puts tickets into the loops that the frame phases walk. Destruction is
 * put off: `Doom` queues, and `DestroyDoomed` ends everything queued before it frees any of it.
 * Hooks may switch, add or doom things at any point, so state is updated before a hook is called
 * and the loops tolerate growth.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>
#include <utility>

#include "engine/core/guard.h"
#include "engine/core/run.h"

namespace engine {

/// A place in a loop, good until the component is next disabled.
struct Lifecycle::Ticket {
  // Remembers which enabling it belongs to. A component enabled, disabled and enabled again has a
  // count of 2, so its old ticket with 1 no longer holds and the hook is not run twice in one
  // pass.
  explicit Ticket(Component& holder) : component(&holder), times_enabled(holder.times_enabled_) {}

  Component* IfValid() const {
    Component* holder = component.Get();
    return holder && holder->running_ && holder->times_enabled_ == times_enabled ? holder : nullptr;
  }

  Ref<Component> component;
  int times_enabled;
};

struct Lifecycle::Loops {
  std::vector<Ticket> first_frames, physics_steps, frames, late_frames;
  std::vector<Ref<Object>> doomed_objects;
  std::vector<Ref<Component>> doomed_components;
  /// The component whose `OnWake` runs now, innermost first.
  const Component* waking = nullptr;
};

Lifecycle::Loops& Lifecycle::TheLoops() {
  static PerRun<Loops> loops;
  return *loops;
}

// Collects the components of an object ahead of those of its children. A child that is switched
// off stays inactive whatever its parent does, so its branch is left out.
void Lifecycle::MarkActive(Object& object, bool active, std::vector<Component*>& affected) {
  object.active_ = active;
  for (const auto& component : object.components_) affected.push_back(component.get());
  for (const auto& child : object.children_) {
    if (child->switched_on_ && child->active_ != active) MarkActive(*child, active, affected);
  }
}

void Lifecycle::Refresh(Object& object) {
  const bool active = object.switched_on_ && !object.dying_ && (!object.parent_ || object.parent_->active_);
  if (active == object.active_) return;
  std::vector<Component*> affected;
  // The whole tree is marked before any hook runs, so a hook sees the new state everywhere in it.
  MarkActive(object, active, affected);

  if (active) {
    // These wake and are enabled before the rest of the tree wakes.
    for (Component* component : affected) {
      if (component->GetDescription().wakes_first) Introduce(*component);
    }
    const Object* waking = nullptr;  // an object that hides itself while waking still finishes
    for (Component* component : affected) {
      // Components of one object lie next to each other in the list. If the first of three hides
      // the object, `waking` still points to it and the other two wake, while the children, now
      // inactive too, are passed over.
      if (component->object_->active_) waking = component->object_;
      if (component->object_ == waking) Wake(*component);
    }
  } else {
    // Routines stop here, before any `OnDisable` of the tree, and not when a component alone is
    // disabled.
    for (Component* component : affected) component->StopRoutines();
  }
  // Works from the state as it is now, so what a waking hook has switched off again is not
  // enabled.
  for (Component* component : affected) Refresh(*component);
}

void Lifecycle::Refresh(Component& component) {
  const bool run = component.awake_ && component.enabled_ && component.object_->active_ && !component.doomed_;
  if (run == component.running_) return;
  // Set before the hooks: `Listen` in `OnEnable` needs it, and a nested `Refresh` sees that this
  // change is already under way.
  component.running_ = run;
  if (!run) {
    component.StopListening();
    Guard("OnDisable", &component, [&] { component.OnDisable(); });
    return;
  }
  // Must come before the tickets are made below, since they copy the count.
  ++component.times_enabled_;
  if (component.had_first_frame_) {
    JoinLoops(component);
  } else {
    TheLoops().first_frames.emplace_back(component);
  }
  Guard("OnEnable", &component, [&] { component.OnEnable(); });
}

void Lifecycle::Introduce(Component& component) {
  if (component.object_->active_) Wake(component);
  Refresh(component);
}

void Lifecycle::Wake(Component& component) {
  // Marked awake before the hook, so that a hook which leads back here does not wake it twice. One
  // that has ended is not woken at all.
  if (component.ended_ || std::exchange(component.awake_, true)) return;
  Loops& loops = TheLoops();
  struct Waking {
    Loops& loops;
    const Component* outer;
    // Wakes can nest when one hook activates another object; the outer component is put back as
    // the inner wake ends.
    ~Waking() { loops.waking = outer; }
  } const waking{loops, std::exchange(loops.waking, &component)};
  Guard("OnWake", &component, [&] { component.OnWake(); });
}

bool Lifecycle::IsWaking(const Lifeline& self) {
  const Component* waking = TheLoops().waking;
  return waking && self.IsAlive() && waking->Life() == self;
}

bool Lifecycle::IsDoomed(const Component& component) {
  if (component.doomed_) return true;
  const auto& doomed = TheLoops().doomed_objects;
  for (const Object* object = component.object_; object; object = object->parent_) {
    if (object->dying_ || std::ranges::find(doomed, object, &Ref<Object>::Get) != doomed.end()) return true;
  }
  return false;
}

void Lifecycle::JoinLoops(Component& component) {
  Loops& loops = TheLoops();
  if (!component.ignores_physics_steps_) loops.physics_steps.emplace_back(component);
  if (!component.ignores_frames_) loops.frames.emplace_back(component);
  if (!component.ignores_late_frames_) loops.late_frames.emplace_back(component);
}

void Lifecycle::RunFirstFrames() {
  auto& waiting = TheLoops().first_frames;
  // The size is read anew each time, so components enabled by these hooks get their first frame in
  // the same pass. An index is used because growth can move the tickets.
  for (std::size_t i = 0; i < waiting.size(); ++i) {
    Component* component = waiting[i].IfValid();
    if (!component) continue;
    // Set before the hook, so that disabling and enabling within it joins the loops directly
    // instead of queueing a second first frame.
    component->had_first_frame_ = true;
    JoinLoops(*component);
    Guard("OnFirstFrame", component, [&] { component->OnFirstFrame(); });
  }
  waiting.clear();
}

void Lifecycle::RunLoop(std::vector<Ticket>& loop, std::string_view hook_name, void (Component::*hook)(),
                        bool Component::*ignores) {
  RunFirstFrames();
  // The count is fixed at the start: components that join during the pass wait for the next one.
  for (std::size_t i = 0, count = loop.size(); i < count; ++i) {
    if (Component* component = loop[i].IfValid()) Guard(hook_name, component, [&] { (component->*hook)(); });
  }
  // Also drops those whose class left the hook as it was, which the base version has just flagged.
  std::erase_if(loop, [&](const Ticket& ticket) {
    const Component* component = ticket.IfValid();
    return !component || component->*ignores;
  });
}

void Lifecycle::RunPhysicsSteps() {
  RunLoop(TheLoops().physics_steps, "OnPhysicsStep", &Component::OnPhysicsStep, &Component::ignores_physics_steps_);
}

void Lifecycle::RunFrames() { RunLoop(TheLoops().frames, "OnFrame", &Component::OnFrame, &Component::ignores_frames_); }

void Lifecycle::RunLateFrames() {
  RunLoop(TheLoops().late_frames, "OnLateFrame", &Component::OnLateFrame, &Component::ignores_late_frames_);
}

void Lifecycle::Doom(Object& object) { TheLoops().doomed_objects.emplace_back(&object); }

void Lifecycle::Doom(Component& component) {
  component.doomed_ = true;
  TheLoops().doomed_components.emplace_back(&component);
}

void Lifecycle::End(Component& component) {
  // With this set, `Refresh` finds that the component must not run, so `OnDisable` comes before
  // `OnDestroy`.
  component.doomed_ = true;
  Refresh(component);
  // Marked as ended even if it has not woken, which keeps it from waking later and lets the search
  // in the other `End` finish.
  if (std::exchange(component.ended_, true) || !component.awake_) return;
  Guard("OnDestroy", &component, [&] { component.OnDestroy(); });
}

void Lifecycle::End(std::span<Object* const> roots) {
  // All roots are disabled before the first `OnDestroy`, so no component in one tree still runs
  // while another is being ended.
  for (Object* root : roots) {
    root->dying_ = true;
    Refresh(*root);
  }
  // A hook may put more into a dying tree.
  for (std::vector<Component*> left;; left.clear()) {
    for (const Object* root : roots) {
      root->Search(Among::All, [&](Object& object) {
        object.dying_ = true;
        for (const auto& component : object.components_) {
          if (!component->ended_) left.push_back(component.get());
        }
        return false;
      });
    }
    // The search is repeated until it finds nothing left to end, which picks up what the hooks of
    // the last round added.
    if (left.empty()) return;
    for (Component* component : left) End(*component);
  }
}

void Lifecycle::DestroyDoomed() {
  Loops& loops = TheLoops();
  while (!loops.doomed_objects.empty() || !loops.doomed_components.empty()) {
    // The queues are taken whole, since hooks may doom more while these are worked through; that
    // lands in fresh queues for the next round.
    const auto components = std::exchange(loops.doomed_components, {});
    const auto objects = std::exchange(loops.doomed_objects, {});

    std::vector<Object*> roots;
    for (const Ref<Object>& object : objects) {
      if (object) roots.push_back(object.Get());
    }
    End(roots);
    for (const Ref<Component>& component : components) {
      if (component) End(*component);
    }

    // Freeing waits until all hooks above have run. Something queued twice, or freed along with
    // its parent, leaves an empty reference that is skipped.
    for (const Ref<Component>& component : components) {
      if (!component) continue;
      auto& siblings = component->object_->components_;
      const auto place = std::ranges::find(siblings, component.Get(), &std::unique_ptr<Component>::get);
      // Taken out of the list first, so that its destructor runs when the list no longer holds it.
      const std::unique_ptr<Component> freed = std::move(*place);
      siblings.erase(place);
    }
    for (const Ref<Object>& object : objects) {
      // The returned owner is dropped at once, which frees the object with all below it.
      if (object) object->Detach();
    }
  }
}

}  // namespace engine
