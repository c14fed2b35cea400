#pragma once

#include "engine/core/run.h"
#include "engine/scene/component.h"

/// One layout of the fire brigade: a group of objects that `GameManager` switches on and off as a whole.
class BaseController : public engine::Component {
 public:
  static void Describe(engine::Fields<BaseController>& fields) { fields.Required("self", &BaseController::self); }

  /// The layout is entered. Its root is still switched off, unless it is the scene's first.
  virtual void Init() {}
  /// Every frame while it is current and no change of layout runs.
  virtual void Process() {}
  /// The layout is left. Its root is still switched on.
  virtual void Release() {}
  /// A button of the kind `EscButton` was pressed.
  virtual void OnEsc() {}

  engine::Ref<engine::Object> self;  ///< the root
};
