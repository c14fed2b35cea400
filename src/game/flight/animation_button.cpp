/*
 * Acts out a click and passes it on after the animation's length in real time, with m_IsBusy
 * spanning the wait.
 */
#include "game/flight/animation_button.h"

#include "engine/rig/rig.h"
#include "engine/tween/tween.h"
#include "services/audio/audio_controller.h"

namespace QorStudio {

void AnimationButton::Describe(engine::Fields<AnimationButton>& fields) {
  fields.Required("m_IdleAnimation", &AnimationButton::m_IdleAnimation);
  fields.Required("m_OnClickAnimation", &AnimationButton::m_OnClickAnimation);
  fields.Add("m_SoundName", &AnimationButton::m_SoundName);
  fields.Add("m_OnClickEvent", &AnimationButton::m_OnClickEvent);
  fields.Operation("OnButtonPressed", &AnimationButton::OnButtonPressed);
}

void AnimationButton::OnWake() { m_Animation = Get<engine::Rig>(); }

void AnimationButton::OnButtonPressed() {
  // Tests and sets the flag in one step, so only the first of several quick presses gets through.
  if (std::exchange(m_IsBusy, true)) return;
  Qor::AudioController::PlaySound(m_SoundName);
  const float seconds = m_Animation->Play(m_OnClickAnimation)->Length();
  m_Animation->Queue(m_IdleAnimation, engine::Rig::kLoop);
  engine::tween::AfterRealTime(seconds, {this, [this] {
                                           m_OnClickEvent();
                                           // Cleared after the event, so a press that the event
                                           // itself causes is still ignored.
                                           m_IsBusy = false;
                                         }});
}

}  // namespace QorStudio
