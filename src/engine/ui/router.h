#pragma once

#include "engine/scene/component.h"

namespace engine::ui {

/// The event system: turns touches into pointer events for the UI and, below it, for colliders.
/// While none is running, nothing gets any.
class Router final : public Component {
 public:
  static void Describe(Fields<Router>& fields) { fields.WakeFirst(); }

  /// The one that has been running longest, or empty.
  static Ref<Router> Current();

  /// A press selects the control that it lands on, or nothing.
  Ref<Object> Selected() const { return selected_; }
  void Select(Ref<Object> object) { selected_ = object; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<Object> selected_;
};

}  // namespace engine::ui
