#pragma once

#include "engine/ui/toggle.h"

namespace Qor {

/// What the two bases below share: an animator on the object goes on while the game is paused, and scales the object
/// about its middle.
class ControlHandler : public engine::Component {
 public:
  static void Describe(engine::Fields<ControlHandler>& fields);

 protected:
  void OnWake() override;

  bool center_pivot = true;
  engine::Ref<engine::ui::Rect> rectTransform;
};

/// Base of a reaction to the button on its object, which gets one if it has none.
class ButtonClickHandler : public ControlHandler {
 protected:
  void OnWake() override;
  virtual void OnButtonClick() = 0;

  engine::Ref<engine::ui::Button> button;
};

/// The same for a toggle.
class ToggleButton : public ControlHandler {
 public:
  /// Calls `OnValueChanged` if that is a change.
  void SetToggle(bool param) { toggle->SetOn(param); }

 protected:
  void OnWake() override;
  virtual void OnValueChanged(bool val) = 0;

  engine::Ref<engine::ui::Toggle> toggle;
};

}  // namespace Qor
