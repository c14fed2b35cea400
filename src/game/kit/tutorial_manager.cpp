/*
 * Plays a list of hand gestures in a cycle. Play copies the steps and Init shows the current one;
 * the end of its path or of its clip then leads to NextStep. After the last step NewCycle waits
 * out the delay in game time and calls Init again from the first. When a target is set, OnFrame
 * moves the hand and no path tween is made.
 */
#include "game/kit/tutorial_manager.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/tween/placement.h"

using namespace engine;

namespace Tutorial {
namespace {

struct Events {
  Event<> first_start, start_new_cycle, finish_current_cycle;
};
PerRun<Events> events;

}  // namespace

Event<>& TutorialManager::FirstStart() { return events->first_start; }
Event<>& TutorialManager::StartNewCycle() { return events->start_new_cycle; }
Event<>& TutorialManager::FinishCurrentCycle() { return events->finish_current_cycle; }

void TutorialManager::Describe(Fields<TutorialManager>& fields) {
  fields.Add("m_Finger", &TutorialManager::m_Finger);
  fields.Add("m_FingerRenderer", &TutorialManager::m_FingerRenderer);
  fields.Add("m_AllTutorials", &TutorialManager::m_AllTutorials);
}

void TutorialManager::OnWake() {
  // Later managers leave Instance alone but still set themselves up.
  if (!Instance) Instance.Claim(this);
  Initialize();
}

void TutorialManager::Initialize() {
  if (!m_Finger) m_Finger = Get<Rig>();
  if (!m_Finger) return log::Error("Put the TutorialManager on the skeletal object \"Hands\"");
  m_Finger->on_complete += {this, &TutorialManager::OnFingerComplete};
  // A renderer found here is hidden until a step shows it; one set in content keeps its state.
  if (!m_FingerRenderer) {
    m_FingerRenderer = Get<Renderer>();
    m_FingerRenderer->SetEnabled(false);
  }
  GetObject().KeepAcrossLoads();
}

void TutorialManager::Play(const Steps& steps, float delay, bool hideInDelay, Ref<Object> target, float moveSpeed) {
  m_Delay = delay;
  m_Target = target;
  m_IsMove = bool{target};
  if (m_IsMove) m_MoveSpeed = moveSpeed;
  m_IsHideInDelay = hideInDelay;

  // Tweens go before the list does, since the end of an old path would call NextStep on the new
  // steps.
  KillTweens();
  m_AnimationList.clear();
  for (const auto& step : steps) {
    // The size so far is the index of the empty step: after two good ones it logs 2.
    if (!step) return log::Error("Tutorial {} is null in TutorialItem list", m_AnimationList.size());
    m_AnimationList.push_back(*step);
  }
  Play();
}

void TutorialManager::Play() {
  if (m_AnimationList.empty()) return log::Error("Tutorial item list is EMPTY. Add TutorialItem");
  KillTweens();
  // Raised on every Play, not just the first of the run.
  FirstStart()();
  m_CurrentStep = 0;
  Init();
}

void TutorialManager::Stop(bool finishCurrentCycle) {
  // With true, nothing stops yet: the steps run on until NewCycle reads the flag.
  m_IsFinishCurrentCycle = finishCurrentCycle;
  if (finishCurrentCycle) return;
  if (m_Finger) {
    log::Info("The hand stops in \"{}\"", m_Finger->CurrentClip());
    // Steps may use different tracks, so each one's track is emptied.
    for (const TutorialItem& step : m_AnimationList) m_Finger->PlayNothing(step.m_TrackIndex);
    m_FingerRenderer->SetEnabled(false);
  }
  KillTweens();
}

void TutorialManager::KillTweens() {
  if (m_Finger) {
    // Path tweens run on the rig's object, not on the rig, so both are cleared.
    tween::KillAllOf(m_Finger);
    tween::KillAllOf(&m_Finger->GetObject());
  }
  m_Cycle.Kill();
}

std::optional<TutorialItem> TutorialManager::Clone(int index) const {
  if (index < 0 || index >= std::ssize(m_AllTutorials)) return std::nullopt;
  return m_AllTutorials[index];
}

void TutorialManager::Init() {
  Object& hand = m_Finger->GetObject();
  if (!hand.IsSwitchedOn()) {
    hand.SetActive(true);
    StartNewCycle()();
  }
  const TutorialItem& step = m_AnimationList.at(m_CurrentStep);
  m_FingerRenderer->SetEnabled(true);
  hand.SetPosition(step.m_StartPosition);
  if (step.m_AnimationName != FingerAnimations::None) {
    m_Finger->Play(NameOf(step.m_AnimationName), step.m_Loop, step.m_TrackIndex);
  }
  // Only this tween moves a step with a path onward; a step without one waits for
  // OnFingerComplete.
  if (!m_IsMove && !step.m_Path.empty()) {
    tween::MoveAlong(hand, step.m_Path, step.m_Time, tween::PathKind::CatmullRom)
        .Linear()
        .OnComplete(this, &TutorialManager::NextStep);
  }
  hand.SetLayer(step.m_Layer);
  m_FingerRenderer->order = step.m_SortingOrder;
  m_FingerRenderer->sorting_layer = SortingLayer(step.m_SortingLayerName);
}

void TutorialManager::OnFingerComplete(const Take& take) {
  // The last step's clip may loop on through the pause, where it must not count for the first step.
  if (m_Cycle.IsActive() || m_CurrentStep >= m_AnimationList.size()) return;
  const TutorialItem& step = m_AnimationList[m_CurrentStep];
  // The name check ignores the end of clips other than this step's, such as one on another track.
  if (step.m_Path.empty() && take.ClipName() == NameOf(step.m_AnimationName)) NextStep();
}

void TutorialManager::NextStep() {
  if (++m_CurrentStep == m_AnimationList.size()) return NewCycle();
  Init();
}

void TutorialManager::NewCycle() {
  m_CurrentStep = 0;
  // Stop(false) also clears the flag, so the next Play repeats again.
  if (m_IsFinishCurrentCycle) return Stop(false);
  if (m_IsHideInDelay) m_FingerRenderer->SetEnabled(false);
  // While this timer is active, OnFingerComplete ignores finished clips.
  m_Cycle = tween::AfterGameTime(m_Delay, {this, &TutorialManager::Init});
}

void TutorialManager::OnFrame() {
  if (!m_IsMove || !m_Target || !m_Finger || !m_Finger->GetObject().IsActive()) return;
  Object& hand = m_Finger->GetObject();
  // At a speed of 3, a frame of 0.02 seconds moves the hand by at most 0.06 units. Its z is set to
  // 0 each time.
  hand.SetPosition({MoveTowards(hand.XY(), m_Target->XY(), m_MoveSpeed * clock::Delta()), 0});
}

}  // namespace Tutorial
