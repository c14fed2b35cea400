/*
 * Wakes the handlers of buttons and toggles: each finds or adds its control and subscribes to it,
 * then runs the shared step for the animator and the pivot.
 */
#include "framework/ui/button_click_handler.h"

#include "engine/animator/animator.h"
#include "framework/ui/rect_transform_utils.h"

namespace Qor {

void ControlHandler::Describe(engine::Fields<ControlHandler>& fields) {
  fields.Add("center_pivot", &ControlHandler::center_pivot);
}

void ControlHandler::OnWake() {
  rectTransform = Get<engine::ui::Rect>();
  if (const auto animator = Get<engine::Animator>()) animator->real_time = true;
  if (center_pivot) RectTransformUtils::CenterPivot(*rectTransform);
}

// A subclass that overrides this must call it, or `button` stays unset and `OnButtonClick` is not
// subscribed.
void ButtonClickHandler::OnWake() {
  button = GetObject().GetOrAdd<engine::ui::Button>();
  button->on_click += {this, &ButtonClickHandler::OnButtonClick};
  ControlHandler::OnWake();
}

void ToggleButton::OnWake() {
  toggle = GetObject().GetOrAdd<engine::ui::Toggle>();
  toggle->on_change += {this, &ToggleButton::OnValueChanged};
  ControlHandler::OnWake();
}

}  // namespace Qor
