/*
 * Shows and hides a panel together with its blocker, by scaling the panel between 0 and 1 or at
 * once. `ShowPannel` is the way in: a show registers the view before the objects are switched on,
 * and an animated hide unregisters it and switches them off only when the tween has ended.
 * Visibility changes come back through `OnVisibilityChanged`, which may itself call `ShowPannel`.
 */
#include "framework/ui/dialogue_panel.h"

#include "engine/core/clock.h"
#include "framework/ui/do_smooth_instruction.h"

namespace Qor {

using namespace engine;

void DialoguePanel::Describe(Fields<DialoguePanel>& fields) {
  fields.Required("pannel", &DialoguePanel::pannel);
  fields.Required("blocker", &DialoguePanel::blocker);
  fields.Add("anim_duration", &DialoguePanel::anim_duration);
  fields.Add("contains_external_links", &DialoguePanel::contains_external_links);
  fields.Add("disable_on_overlap_view", &DialoguePanel::disable_on_overlap_view);
  fields.Add("order_of_view", &DialoguePanel::order_of_view);
  fields.Operation("ShowPannel", &DialoguePanel::ShowAnimated);
  fields.Operation("TogglePannel", &DialoguePanel::TogglePannel);
  fields.Operation("OpenSettingsPannel", &DialoguePanel::OpenSettingsPannel);
}

// Must run before `OnEnable`, which listens to the handler stored here.
void DialoguePanel::OnWake() { blocker_handler = blocker->GetOrAdd<PointerClickHandler>(); }

void DialoguePanel::OnEnable() {
  Listen(blocker_handler, &PointerClickHandler::click, {this, &DialoguePanel::OnBlockerTouched});
}

void DialoguePanel::OnDisable() { DestroyLink(); }

void DialoguePanel::OnBlockerTouched(const ui::Pointer&) {
  if (clock::PreciseRealTime() > timeAllowBlocker) OnBlockerClick();
}

void DialoguePanel::ShowPannel(bool param, bool use_tween) {
  // Set before `CreateLink`, which can lead back to `ShowPannel(false)`; the check after that call
  // relies on finding the value changed.
  pannelVisible = param;
  // Taps on the blocker are ignored during the animation and one frame more: with 0.3 s and a
  // frame of 0.02 s, until 0.32 s after the call.
  timeAllowBlocker = clock::PreciseRealTime() + anim_duration + clock::RealDelta();
  if (!pannel) return;
  showRoutine.Stop();
  if (!use_tween) {
    NoTweenAction(param);
  } else if (param) {
    CreateLink();
    if (!pannelVisible) return;  // it came in beneath another view, and is closing already
    ActivatePanelObjects(true);
    TweenAnimation(true, {});
  } else {
    TweenAnimation(false, {this, &DialoguePanel::DeactivateView});
  }
}

void DialoguePanel::TweenAnimation(bool show, Callback<> complete) {
  if (!pannel) return complete();
  Object& body = pannel->GetObject();
  // Starts from the present scale, so a hide that interrupts a show at 0.4 shrinks from 0.4
  // without a jump.
  DoSmoothInstruction scaling(body.LocalScale(), Vec3{show ? 1.f : 0.f}, anim_duration,
                              {&body, [&body](Vec3 scale) { body.SetLocalScale(scale); }});
  showRoutine = Start(scaling.SetUnscaleTime(true).OnComplete(std::move(complete)).Run());
}

void DialoguePanel::NoTweenAction(bool show) {
  pannel->GetObject().SetLocalScale(show ? 1.f : 0.f);
  show ? CreateLink() : DestroyLink();
  ActivatePanelObjects(show);
}

void DialoguePanel::DeactivateView() {
  DestroyLink();
  ActivatePanelObjects(false);
}

void DialoguePanel::ActivatePanelObjects(bool param) {
  if (pannel) pannel->GetObject().SetActive(param);
  blocker->SetActive(param);
  OnVisibleChanged(param);
}

void DialoguePanel::CreateLink() {
  if (contains_external_links) OrderedViewsManager::AddView(this, order_of_view);
}

// Can run twice for one hide, from `DeactivateView` and then from `OnDisable`.
void DialoguePanel::DestroyLink() {
  if (contains_external_links) OrderedViewsManager::RemoveView(this);
}

// Without `disable_on_overlap_view` only the objects are switched; `pannelVisible` and the link
// stay, so the panel can come back. With it, being covered is a real hide, and a later `visible`
// does nothing.
void DialoguePanel::OnVisibilityChanged(bool visible) {
  if (!disable_on_overlap_view) {
    ActivatePanelObjects(visible);
  } else if (!visible) {
    ShowPannel(false);
  }
}

}  // namespace Qor
