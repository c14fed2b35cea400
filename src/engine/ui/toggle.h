#pragma once

#include <vector>

#include "engine/ui/control.h"

namespace engine::ui {

class ToggleGroup;

class Toggle final : public Control, public ClickTarget {
 public:
  static void Describe(Fields<Toggle>& fields);

  bool IsOn() const { return on_; }
  /// Raises `on_change` if that is a change, active or not.
  void SetOn(bool on);

  Ref<ToggleGroup> GetGroup() const { return group_; }
  void SetGroup(Ref<ToggleGroup> group);

  Actions<bool> on_change;

 private:
  void OnLoaded() override;
  void OnPointerClick(const Pointer&) override;

  void ShowMark() const;

  bool on_ = false;
  Ref<Graphic> mark_;  // enabled while it is on
  Ref<ToggleGroup> group_;
};

/// Switching one of its toggles on switches the others off, before that one's listeners hear of it.
class ToggleGroup final : public Component {
 public:
  static void Describe(Fields<ToggleGroup>& fields) { fields.Add("allow_none", &ToggleGroup::allow_none); }

  /// A tap on the toggle that is on switches it off.
  bool allow_none = false;

 private:
  friend class Toggle;

  void SwitchOffAllBut(const Toggle& kept) const;

  std::vector<Ref<Toggle>> members_;
};

}  // namespace engine::ui
