/*
 * Opens and closes a pause panel by scaling it. The pause state changes as soon as a call comes
 * in, while the flag, the blocker and the clock follow in Settle, when the tween ends.
 */
#include "game/laboratory/older/panel_pause.h"

#include "engine/core/clock.h"
#include "engine/tween/placement.h"
#include "framework/core/pause_manager.h"
#include "framework/ui/canvas_blocker.h"

using namespace engine;

void PanelPause::Describe(Fields<PanelPause>& fields) {
  fields.Add("pannel_shown", &PanelPause::pannel_shown);
  fields.Add("anim_duration", &PanelPause::anim_duration);
  fields.Add("easing", &PanelPause::easing);
  fields.Add("usingTimeScale", &PanelPause::usingTimeScale);
  fields.Required("pannel", &PanelPause::pannel);
  fields.Required("blocker", &PanelPause::blocker);
  fields.Operation("OpenSettingsPannel", &PanelPause::OpenSettingsPannel);
}

void PanelPause::OnEnable() {
  pannel->SetLocalScale(0);
  Listen(Qor::CanvasBlocker::OnClick(), {this, &PanelPause::OnBlockerClick});
}

void PanelPause::OnBlockerClick() {
  if (!pannel_shown) ShowPannel(true, true);  // every blocker is heard, not only its own
}

void PanelPause::ShowPannel(bool param, bool use_tween) {
  Qor::PauseManager::SetPause(!param);
  if (!use_tween) return pannel->SetLocalScale(0);
  // pannel_shown still holds the state before this call: opening finds it true and scales to 1,
  // closing finds it false and scales to 0. Real time keeps the tween independent of the clock
  // scale, which Settle may have set to 0.
  tween::ScaleTo(pannel, pannel_shown ? 1.f : 0.f, anim_duration)
      .Ease(easing)
      .InRealTime()
      .OnComplete(this, [this, param] { Settle(param); });
}

void PanelPause::Settle(bool closed) {
  pannel_shown = closed;
  blocker->SetActive(!closed);
  if (!closed && usingTimeScale) clock::SetScale(0);
}
