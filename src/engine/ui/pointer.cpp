/*
 * Lists by name the six event lists through which a trigger passes pointer events on to its
 * listeners.
 */
#include "engine/ui/pointer.h"

namespace engine::ui {

void Trigger::Describe(Fields<Trigger>& fields) {
  fields.Add("on_down", &Trigger::on_down);
  fields.Add("on_up", &Trigger::on_up);
  fields.Add("on_click", &Trigger::on_click);
  fields.Add("on_drag_start", &Trigger::on_drag_start);
  fields.Add("on_drag", &Trigger::on_drag);
  fields.Add("on_drag_end", &Trigger::on_drag_end);
}

}  // namespace engine::ui
