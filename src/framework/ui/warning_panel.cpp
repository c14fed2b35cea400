/*
 * Builds a message box from a UI template, lets chained calls fill in its parts, and closes it on
 * a tap, a timer or a direct call. The panels share one slot, current, which OnWake fills and Open
 * reads back. Without a template a bare component stands in, and is_empty_prefab turns its setters
 * into no-ops that still return the panel, so chains keep working. The ways of closing meet in
 * HideMessage, where the disposed flag lets just the first call through.
 */
#include "framework/ui/warning_panel.h"

#include "engine/animator/animator.h"
#include "engine/core/clock.h"
#include "framework/core/catched_exception.h"
#include "framework/core/delayed_call_handler.h"
#include "framework/ui/do_smooth_instruction.h"
#include "framework/ui/endless_rotation.h"
#include "framework/ui/pointer_click_handler.h"

namespace Qor {
namespace {

using namespace engine;
using Panel = WarningPanel::Panel;

constexpr float kClosingSeconds = 0.5f;
// A delay between this and 0 closes the panel on the next frame, so the mark for never has to lie
// lower. The initial close_delay of -20 does.
constexpr float kNoTimedClose = -10;  // and below

void Reveal(ui::Text& line, std::string text) {
  line.GetObject().SetActive(true);
  line.text = std::move(text);
}

}  // namespace

void WarningPanel::Describe(Fields<WarningPanel>& fields) {
  fields.Add("animator", &WarningPanel::animator);
  fields.Add("panel", &WarningPanel::panel);
  fields.Required("tigle_text", &WarningPanel::tigle_text);
  fields.Required("warning_text", &WarningPanel::warning_text);
  fields.Required("toggle", &WarningPanel::toggle);
  fields.Required("toggle_text", &WarningPanel::toggle_text);
  fields.Required("image", &WarningPanel::image);
  fields.Add("process_indicator", &WarningPanel::process_indicator);
  fields.Required("accept_button", &WarningPanel::accept_button);
  fields.Required("cancel_button", &WarningPanel::cancel_button);
}

Panel WarningPanel::Open(bool layer_above_fade, bool isOrderedView) {
  *current = nullptr;
  const auto prefab = LoadPrefab(prefab_path, typeid(WarningPanel));
  if (!prefab) {
    const Panel bare = ServiceContainer::AddComponent<WarningPanel>();
    bare->is_empty_prefab = true;
    return bare;
  }
  // The new panel must wake within this call: OnWake puts it into current, and the next line reads
  // it from there.
  ServiceContainer::InstantiateUI(prefab, !layer_above_fade);
  const Panel opened = *current;
  if (!layer_above_fade && isOrderedView) OrderedViewsManager::AddView(opened);
  opened->Animate("Show");
  return opened;
}

Panel WarningPanel::Show(std::string message, bool layer_above_fade, bool isOrderedView) {
  return Open(layer_above_fade, isOrderedView)->SetMessage(std::move(message));
}

Panel WarningPanel::ShowNoConnection(bool layer_above_fade, bool isOrderedView) {
  return Open(layer_above_fade, isOrderedView)->SetImage(Picture::FindResource("Nointernet"), true);
}

void WarningPanel::Hide() {
  if (const Panel shown = *current) shown->HideMessage();
}

Panel WarningPanel::SetTitle(std::string message) {
  if (!is_empty_prefab) Reveal(*tigle_text, std::move(message));
  return this;
}

Panel WarningPanel::SetMessage(std::string message) {
  if (!is_empty_prefab) Reveal(*warning_text, std::move(message));
  return this;
}

Panel WarningPanel::SetToggle(std::string toggle_message, Callback<bool> on_toggle, bool def_value) {
  if (is_empty_prefab) return this;
  toggle->GetObject().SetActive(!toggle_message.empty());
  if (toggle_message.empty()) return this;
  toggle_text->text = std::move(toggle_message);
  // The order keeps def_value silent: the old listeners go first, then the value is set, and the
  // new listener joins last.
  toggle->on_change.Clear();
  toggle->SetOn(def_value);
  toggle->on_change += std::move(on_toggle);
  return this;
}

bool WarningPanel::TryGetToggleValue(bool& value) const {
  value = !is_empty_prefab && toggle->IsOn();
  return !is_empty_prefab;
}

Panel WarningPanel::SetImage(Picture sprite, bool isBlinking) {
  if (is_empty_prefab) return this;
  image->GetObject().SetActive(true);
  image->picture = std::move(sprite);
  auto& click = image->GetObject().GetOrAdd<PointerClickHandler>()->click;
  // A second SetImage finds the handler already there; adding it again would run the accept
  // handlers twice for one tap.
  if (const Callback accept{this, &WarningPanel::OnImageClick}; !click.Contains(accept)) click += accept;
  if (isBlinking) SetEndlessImageBlinking();
  return this;
}

void WarningPanel::OnImageClick(const ui::Pointer&) { accept_button->on_click(); }

void WarningPanel::SetEndlessImageBlinking() {
  if (is_empty_prefab) return;
  const float alpha = image->color.a;
  DoSmoothInstruction blink(alpha, alpha == 1 ? 0.25f : 1, 1, {image, &ui::Image::SetAlpha});
  Start(blink.SetUnscaleTime(true).SetLoop(-1, true).Run());
}

Panel WarningPanel::OnAccept(Callback<> on_accept, bool close_on_accept) {
  if (is_empty_prefab) return this;
  accept_button->GetObject().SetActive(true);
  accept_button->on_click += std::move(on_accept);
  if (close_on_accept) accept_button->on_click += Closing();
  return this;
}

Panel WarningPanel::OnCancel(Callback<> on_cancel, bool cloase_on_cancel) {
  if (is_empty_prefab) return this;
  cancel_button->GetObject().SetActive(true);
  cancel_button->on_click += std::move(on_cancel);
  if (cloase_on_cancel) {
    cancel_button->on_click -= Closing();
    cancel_button->on_click += Closing();
  }
  return this;
}

Panel WarningPanel::OnFadeClick(Callback<> on_fade_click, bool close_on_click) {
  if (is_empty_prefab) return this;
  // Closing is taken out even when close_on_click is false, so the latest call decides whether a
  // tap closes the panel. Handlers from earlier calls stay.
  click_on_fade -= Closing();
  click_on_fade += std::move(on_fade_click);
  if (close_on_click) click_on_fade += Closing();
  return this;
}

Panel WarningPanel::SetEndlessProgress(bool with_rotation) {
  // The first test keeps a second routine from driving the same indicator. The indicator is
  // optional in the template, so it is tested too.
  if (endless_process_enabled || !process_indicator) return this;
  process_indicator->GetObject().SetActive(true);
  if (with_rotation) process_indicator->GetObject().Add<EndlessRotation>();
  Start(EndlessIndicatorAction(process_indicator));
  endless_process_enabled = true;
  return this;
}

Routine WarningPanel::EndlessIndicatorAction(Ref<ui::Image> fillImage) {
  for (;; co_await NextFrame{}) {
    // A triangle wave with a period of two seconds: the fill is 0 at 0 s, 0.5 at 0.5 s, 1 at 1 s
    // and 0.5 again at 1.5 s.
    const float amount = 1 - std::abs(static_cast<float>(std::fmod(clock::PreciseRealTime(), 2)) - 1);
    fillImage->SetFillAmount(amount);
    Object& object = fillImage->GetObject();
    if (amount < 0.01f || amount > 0.99f) object.SetLocalScale({-object.LocalScale().x, 1, 1});
  }
}

void WarningPanel::StopEndlessProgress() {
  if (!std::exchange(endless_process_enabled, false)) return;
  for (const auto& rotation : process_indicator->GetObject().GetAll<EndlessRotation>()) rotation->Remove();
  StopRoutines();
}

void WarningPanel::SetProgress(float percent) {
  if (is_empty_prefab) return;
  TryCall("Warning Panel progress", [&] {
    // The endless routine writes the fill each frame and would overwrite percent if it kept
    // running.
    StopEndlessProgress();
    process_indicator->GetObject().SetActive(true);
    process_indicator->SetFillAmount(percent);
  });
}

void WarningPanel::HideProgressIndicator() {
  if (!process_indicator) return;
  StopEndlessProgress();
  process_indicator->GetObject().SetActive(false);
}

Panel WarningPanel::HideMessage(float delay) {
  if (!is_empty_prefab) close_delay = delay;
  return this;
}

void WarningPanel::OnFrame() {
  if (close_delay <= kNoTimedClose) return;
  // HideMessage(0) passes here once at 0, then drops below and closes a frame later. Until the
  // object is gone this line runs again, and disposed makes the repeats return at once.
  if (close_delay < 0) HideMessage();
  close_delay -= clock::RealDelta();
}

void WarningPanel::HideMessage() {
  if (std::exchange(disposed, true)) return;
  // An older panel that closes must not take a newer one's place as current away.
  if (*current == this) *current = nullptr;
  if (is_empty_prefab) return Remove();
  Animate("Hide");
  DelayedCallHandler::Invoke({this, &WarningPanel::DestroySelf}, kClosingSeconds, true, true);
}

void WarningPanel::DestroySelf() {
  OrderedViewsManager::RemoveView(this);
  GetObject().Destroy();
}

void WarningPanel::OnVisibilityChanged(bool visible) {
  // Read before SetActive changes it: a panel shown while already visible becomes current, but
  // does not replay its animation or start a second progress routine.
  const bool was_hidden = !GetObject().IsSwitchedOn();
  GetObject().SetActive(visible);
  if (!visible) return;
  *current = this;
  if (!was_hidden) return;
  Animate("Show");
  if (endless_process_enabled) Start(EndlessIndicatorAction(process_indicator));
}

// The cast picks the overload without a delay. Each call yields an equal callback, which is what
// lets -= find the one added earlier.
Callback<> WarningPanel::Closing() { return {this, static_cast<void (WarningPanel::*)()>(&WarningPanel::HideMessage)}; }

void WarningPanel::Animate(std::string_view trigger) {
  if (animator) animator->SetTrigger(trigger);
}

}  // namespace Qor
