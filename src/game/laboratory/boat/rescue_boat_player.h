#pragma once

#include <string>
#include <string_view>

#include "engine/core/run.h"
#include "engine/rig/rig.h"
#include "game/laboratory/boat/triggers.h"

namespace engine {
class Particles;
}

class RescueBoatObstacle;

/// The boat of the lead-in, with its driver and its hook.
class RescueBoatPlayer final : public engine::Component, public engine::OverlapListener {
 public:
  static constexpr std::string_view EVENT_GRAB = "Grab";
  static constexpr std::string_view EVENT_THROW = "Throw";
  static constexpr int LINE_TOP = 0, LINE_MIDDLE = 1, LINE_BOTTOM = 2;
  /// The x of the first seat, and the step back to each next one.
  static constexpr float BOAT_DEFAULT_POSITION = 0.4f, BOAT_OFFSET_POSITION = 0.2f;

  static inline engine::StaticRef<RescueBoatPlayer> instance;

  static void Describe(engine::Fields<RescueBoatPlayer>& fields);

  /// One less than all that has come within the hook's reach, driftwood too.
  static int savedCharacters() { return instance->m_SavedCharacters; }
  static bool isMoving() { return instance->m_IsMoving; }
  /// During a change of lane, and while a swimmer is being thrown.
  static bool isSwipe() { return instance->m_IsSwipe; }
  static void SetIsSwipe(bool on) { instance->m_IsSwipe = on; }
  engine::Ref<Deepmora::MarineObjectTrigger> CatchTrigger() const { return m_CatchTrigger; }

  /// The hook catches nothing on the way.
  void ChangeLine(int lineId);
  void OnCatchTriggerEnter(engine::Collider& collider);
  void OnEvent(const engine::Take& trackEntry, const std::string& e);

  static engine::Vec3 PlotTrajectoryAtTime(engine::Vec3 start, engine::Vec3 startVelocity, float time);

 private:
  void OnWake() override;
  void OnOverlapBegin(engine::Collider& other) override;

  bool CanLift() const;
  void SetChangingLine(bool changing);

  engine::Ref<engine::Rig> m_BoatAnimation;
  engine::Ref<engine::Rig> m_CharacterAnimation;  // the driver
  engine::Ref<Deepmora::MarineObjectTrigger> m_CatchTrigger;
  engine::Ref<engine::Object> m_BoatTransform;  // where the rescued sit
  engine::Ref<engine::Particles> m_ParticleSystem;
  int m_StepsCount = 0, m_AdjustStepsCount = 0;
  float m_LineHeight = 2;
  std::string m_BoatIdleAnimation, m_BoatGrabAnimation, m_BoatJumpAnimation, m_BoatMoveAnimation, m_BoatHitAnimation;
  std::string m_CharacterIdleAnimation, m_CharacterScareAnimation;
  int m_CurrentLine = LINE_MIDDLE;
  int m_PrevLine = -1;
  int m_SavedCharacters = -1;
  bool m_IsMoving = true;
  bool m_IsSwipe = false;
  engine::Ref<RescueBoatObstacle> hittedObstacle;  // the last to come within the hook's reach
  engine::Ref<engine::Object> hookTransform;
};
