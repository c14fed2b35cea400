/*
 * Switches a mark with its state and keeps at most one toggle of a group on when one is switched
 * on or joins.
 */
#include "engine/ui/toggle.h"

namespace engine::ui {

void Toggle::Describe(Fields<Toggle>& fields) {
  fields.Inherit<Control>();
  fields.Add("is_on", &Toggle::on_);
  fields.Add("mark", &Toggle::mark_);
  fields.Add("group", &Toggle::group_);
  fields.Add("on_change", &Toggle::on_change);
}

void Toggle::OnLoaded() {
  Control::OnLoaded();
  // The group was read into the field directly, without `SetGroup`, so the toggle enters itself
  // here.
  if (group_) group_->members_.emplace_back(this);
  ShowMark();
}

void Toggle::SetOn(bool on) {
  if (on == on_) return;
  on_ = on;
  ShowMark();
  // The state is already set by now, and members switched off do not call the group again.
  if (on && group_) group_->SwitchOffAllBut(*this);
  on_change(on);
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
  if (group_) std::erase(group_->members_, this);
  group_ = group;
  if (!group) return;
  group->members_.emplace_back(this);
  if (on_) group->SwitchOffAllBut(*this);
}

void Toggle::OnPointerClick(const Pointer&) {
  const bool must_stay_on = on_ && group_ && !group_->allow_none;
  if (IsInteractable() && !must_stay_on) SetOn(!on_);
}

void Toggle::ShowMark() const {
  if (mark_) mark_->SetEnabled(on_);
}

void ToggleGroup::SwitchOffAllBut(const Toggle& kept) const {
  // Goes through a copy, as listeners may change the group meanwhile.
  for (const Ref<Toggle>& member : std::vector(members_)) {
    if (member && member != &kept) member->SetOn(false);
  }
}

}  // namespace engine::ui
