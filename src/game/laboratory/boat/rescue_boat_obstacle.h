#pragma once

#include <string>
#include <vector>

#include "engine/rig/rig.h"

/// Driftwood in the lead-in.
class RescueBoatObstacle : public engine::Component {
 public:
  /// Where a swimmer that has been knocked away ends up.
  static constexpr float HIT_TOP_POSITION_Y = 0.9f, HIT_BOTTOM_POSITION_Y = -6.5f;

  static void Describe(engine::Fields<RescueBoatObstacle>& fields);

  bool IsThrowable() const { return isThrowable; }
  bool isEnabled() const { return m_IsEnabled; }
  /// It has been thrown or knocked away, and the boat takes no more notice of it.
  bool isHitted() const { return m_IsHitted; }

  virtual void Init(int line);
  /// `obstaclePosition` is the boat's lane, and `diffValue` leads from this to the boat.
  virtual void Hit(engine::Vec3 playerPosition, int obstaclePosition, engine::Vec2 diffValue);
  /// Answers whether it does.
  virtual bool Jump(engine::Ref<engine::Object> /*boatTransform*/) { return false; }

  /// The point at height `yValue` on the line through both, no more than `rangeValue` aside of the first; 0 is no
  /// limit.
  static engine::Vec2 GetAnglePosition(engine::Vec2 firstPosition, engine::Vec2 secondPosition, float yValue,
                                       float rangeValue);

 protected:
  void OnWake() override { m_Animation = Get<engine::Rig>(); }

  bool isThrowable = false;
  bool m_IsEnabled = true;
  bool m_IsHitted = false;
  engine::Ref<engine::Rig> m_Animation;
  int m_Line = -1;
};

/// A swimmer in the lead-in.
class RescueBoatObstacleCharacter final : public RescueBoatObstacle {
 public:
  static void Describe(engine::Fields<RescueBoatObstacleCharacter>& fields);

  void Init(int line) override;
  void Hit(engine::Vec3 playerPosition, int obstaclePosition, engine::Vec2 diffValue) override;
  bool Jump(engine::Ref<engine::Object> boatTransform) override;

 private:
  engine::Routine Land(engine::Ref<engine::Object> boatTransform);
  void SitDown(engine::Ref<engine::Object> boatTransform, engine::Vec2 offset);

  std::vector<std::string> m_IdleAnimations;  // in the water
  std::string m_JumpAnimation, m_JumpEndAnimation;
  std::string m_IdleAnimation;  // in the boat
  std::string m_LifebuoySlotFront, m_LifebuoySlotBack;
  std::string m_CurrentAttachment;
};
