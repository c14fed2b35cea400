#pragma once

#include "engine/particles/particles.h"
#include "engine/physics/collider.h"
#include "engine/rig/rig.h"
#include "engine/rig/rig_renderer.h"

namespace QorStudio {

/// Something that flies in an arc until it is sliced; hidden, it is back in the pool. Its first child is its burst.
class SlicePiece : public engine::Component {
 public:
  static constexpr float DEFAULT_Y_POSITION = 1;
  static constexpr float MINIMUM_Y_POSITION = -6;

  static void Describe(engine::Fields<SlicePiece>& fields);

  /// Hides it. Needed before anything else.
  void Init();
  void Slice(bool hitedPot);
  /// Drops straight down from where it is.
  virtual void Fall();
  virtual void Disable();
  void PlayAnimation(std::string_view name) { m_Animation->Play(name); }

  /// It is in the air.
  bool IsActive() const { return m_IsActive; }
  /// Into the pot.
  bool sliced() const { return m_Sliced; }

 protected:
  /// Whole and in sight, but not yet moving.
  void Appear(std::string_view skin);
  /// With a random spin. The velocity's z keeps pieces of one wave apart in depth.
  void Throw(engine::Vec3 velocity);

  bool m_IsActive = false;

 private:
  void OnFrame() override;

  float m_Gravity = 2;  // twice that on the way down

  engine::Vec3 velocity_;
  float m_RotationSpeed = 0;  // degrees a second
  bool m_Sliced = false;
  engine::Ref<engine::Collider> m_Collider;
  engine::Ref<engine::Rig> m_Animation;
  engine::Ref<engine::RigRenderer> m_MeshRenderer;
  engine::Ref<engine::Particles> m_Particle;
};

}  // namespace QorStudio
