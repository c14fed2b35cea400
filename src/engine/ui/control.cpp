/*
 * Tracks whether a control is pressed and turns that into the tint and scale it is drawn with.
 * Pointer events set only the pressed flag; each frame moves the depth from it, and the canvas's
 * walk reads the results.
 */
#include "engine/ui/control.h"

#include "engine/core/clock.h"

namespace engine::ui {
namespace {

// Time from fully pressed to rest: a frame of 0.03 seconds takes 0.25 off the depth.
constexpr float kRiseSeconds = 0.12f;

}  // namespace

void Control::Describe(Fields<Control>& fields) {
  fields.Inherit<Element>();
  fields.Add("interactable", &Control::interactable_);
  fields.Add("face", &Control::face_);
  fields.Add("pressed_scale", &Control::pressed_scale);
  fields.Add("pressed_tint", &Control::pressed_tint);
  fields.Add("disabled_tint", &Control::disabled_tint);
  fields.Operation("SetInteractable", &Control::SetInteractable);
}

bool Control::IsInteractable() const {
  if (!interactable_) return false;
  for (Ref<Object> object = &GetObject(); object; object = object->Parent()) {
    const Ref<Group> group = object->Get<Group>();
    // One forbidding group is enough; a group nearer the control cannot allow it again.
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return true;
}

Color Control::Tint() const { return IsInteractable() ? Mix(kWhite, pressed_tint, depth_) : disabled_tint; }

void Control::OnDisable() {
  // Otherwise a control switched off in mid-press would come back still pressed.
  pressed_ = false;
  depth_ = 0;
}

// It goes down at once, so that even a tap of one frame is seen.
void Control::OnFrame() { depth_ = pressed_ ? 1 : MoveTowards(depth_, 0, clock::RealDelta() / kRiseSeconds); }

void Control::OnPointerDown(const Pointer&) { pressed_ = IsInteractable(); }

void Control::OnPointerUp(const Pointer&) { pressed_ = false; }

void Button::Describe(Fields<Button>& fields) {
  fields.Inherit<Control>();
  fields.Add("on_click", &Button::on_click);
}

void Button::OnPointerClick(const Pointer&) {
  // Asked again, as it may have been shut off since the finger went down.
  if (IsInteractable()) on_click();
}

}  // namespace engine::ui
