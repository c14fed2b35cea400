#pragma once

#include <span>

#include "engine/scene/component.h"

namespace engine {

/// The one place that calls the components' hooks. Internal to this module.
class Lifecycle {
 public:
  /// Brings the hooks up to date with a change of switches or of parent.
  static void Refresh(Object& object);
  static void Refresh(Component& component);
  /// For a component just added.
  static void Introduce(Component& component);

  static void Doom(Object& object);
  static void Doom(Component& component);
  /// Disables all of these trees and then calls all their `OnDestroy`. Freeing them is the caller's job.
  static void End(std::span<Object* const> roots);

  // The frame loop's calls.
  static void RunFirstFrames();
  static void RunPhysicsSteps();
  static void RunFrames();
  static void RunLateFrames();
  static void DestroyDoomed();

  /// Whether the `OnWake` that runs now, not counting the wakes it causes, is that of the component `self` watches.
  static bool IsWaking(const Lifeline& self);
  /// Whether it, its object or one above that is to be destroyed at the end of the frame.
  static bool IsDoomed(const Component& component);

 private:
  struct Ticket;
  struct Loops;

  static Loops& TheLoops();
  static void MarkActive(Object& object, bool active, std::vector<Component*>& affected);
  static void Wake(Component& component);
  static void End(Component& component);
  static void JoinLoops(Component& component);
  static void RunLoop(std::vector<Ticket>& loop, std::string_view hook_name, void (Component::*hook)(),
                      bool Component::*ignores);
};

}  // namespace engine
