#pragma once

#include <string>

#include "engine/core/run.h"
#include "engine/particles/particles.h"
#include "engine/physics/collider.h"
#include "services/audio/playing_sound.h"

namespace Skyvarro::QorStudio {

/// Follows the finger, and sprays for as long as that is down.
class FireHose final : public engine::Component {
 public:
  /// The latest to wake: a later one takes over from an earlier that still lives.
  static inline engine::PerRun<engine::Ref<FireHose>> instance;

  static void Describe(engine::Fields<FireHose>& fields);

  /// Water is running.
  static bool isActive() { return *instance && (*instance)->m_Active; }
  /// Only its sound.
  void StopHose() { m_HoseSource.Stop(); }

  /// From the point one unit above the finger. Its z is added in every frame, so keep that 0.
  engine::Vec3 offset;

 private:
  void OnWake() override;
  void OnFrame() override;
  void OnDisable() override { StopHose(); }

  void OpenTap();
  void CloseTap();
  void FollowFinger();

  engine::Ref<engine::Particles> m_WaterParticle;
  std::string m_SoundName;
  bool m_Active = false;
  engine::Ref<engine::Collider> m_Collider;
  Qor::PlayingSound m_HoseSource;
};

}  // namespace Skyvarro::QorStudio
