#pragma once

#include <optional>
#include <vector>

#include "engine/core/run.h"
#include "engine/render/renderer.h"
#include "engine/rig/rig.h"
#include "engine/tween/tween.h"
#include "game/kit/tutorial_item.h"

namespace Tutorial {

/// The hand that acts out a few steps over and over. It lives on "Hands" for the whole run, and a change of scene does
/// not stop it: whoever plays it must.
class TutorialManager final : public engine::Component {
 public:
  using Steps = std::vector<std::optional<TutorialItem>>;

  /// The first that woke.
  static inline engine::StaticRef<TutorialManager> Instance;

  static engine::Event<>& FirstStart();
  /// A step has found the hand's object inactive.
  static engine::Event<>& StartNewCycle();
  /// Never raised.
  static engine::Event<>& FinishCurrentCycle();

  static void Describe(engine::Fields<TutorialManager>& fields);

  /// `delay` is the pause between cycles. Given a target, the hand heads for that in place of the steps' paths.
  /// An empty step is an error, and nothing plays.
  void Play(const Steps& steps, float delay, bool hideInDelay, engine::Ref<engine::Object> target, float moveSpeed);
  /// The steps last given, from the first.
  void Play();
  void Stop(bool finishCurrentCycle);

  void SetIsMove(bool move) { m_IsMove = move; }
  void SetTarget(engine::Ref<engine::Object> target) { m_Target = target; }
  void SetDelay(float delay) { m_Delay = delay; }

  /// One of the authored steps; nothing for an index outside them.
  std::optional<TutorialItem> Clone(int index) const;

 private:
  void OnWake() override;
  void OnFrame() override;

  void Initialize();
  void Init();
  void OnFingerComplete(const engine::Take& take);
  void NextStep();
  void NewCycle();
  void KillTweens();

  engine::Ref<engine::Rig> m_Finger;
  engine::Ref<engine::Renderer> m_FingerRenderer;
  std::vector<TutorialItem> m_AllTutorials;
  std::vector<TutorialItem> m_AnimationList;
  engine::Ref<engine::Object> m_Target;
  bool m_IsMove = false;
  float m_Delay = 0;
  bool m_IsHideInDelay = false;
  float m_MoveSpeed = 0;  // world units a second
  std::size_t m_CurrentStep = 0;
  engine::Tween m_Cycle;
  bool m_IsFinishCurrentCycle = false;
};

}  // namespace Tutorial
