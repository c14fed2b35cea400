#pragma once

#include "engine/scene/actions.h"
#include "framework/ui/ordered_views_manager.h"

namespace Qor {

/// Puts its object on top of the ordered views when it is switched on, and switches it off while it is covered.
/// No shipped scene places it.
class OrderedGameObject final : public engine::Component, public IOrderedView {
 public:
  static void Describe(engine::Fields<OrderedGameObject>& fields);

  void OnVisibilityChanged(bool visible) override;

  engine::Actions<> OnShown, OnHide;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  int order = 0;            // files may give one, but it always joins at the top
  bool ignoreNext = false;  // the switch under way is its own doing
};

}  // namespace Qor
