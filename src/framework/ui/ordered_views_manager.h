#pragma once

#include "engine/core/ref.h"

namespace Qor {

/// An overlay that takes turns with the others at the top of the screen. Its class also derives from `Tracked`.
class IOrderedView {
 public:
  virtual void OnVisibilityChanged(bool visible) = 0;

 protected:
  ~IOrderedView() = default;
};

/// A stack of overlays in which only those of the highest order are told to show, and none during a full-screen ad.
/// A view may add or remove views while it is being told. One that throws is logged and dropped.
class OrderedViewsManager {
 public:
  /// Adds or moves it. Order 0 puts it above all others, unless it is among the highest already.
  static void AddView(engine::Ref<IOrderedView> view, int order = 0);
  /// The view itself is told nothing. One that dies without this call is dropped with a warning.
  static void RemoveView(engine::Ref<IOrderedView> view);

  /// False hides all views.
  static void SetVisibility(bool visible);
  static void Refresh();

  static bool IsVisibilityAny();
  /// What order 0 would stand for now.
  static int GetNextOrder();
};

}  // namespace Qor
