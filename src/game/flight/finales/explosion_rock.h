#pragma once

#include <vector>

#include "engine/particles/particles.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"

namespace Skyvarro::QorStudio {

class ExplosionRockPile;

/// A boulder on the road, which bursts at a touch.
class ExplosionRock final : public engine::Component, public engine::PressListener {
 public:
  static void Describe(engine::Fields<ExplosionRock>& fields);

  /// From now on it can be touched.
  void Init(ExplosionRockPile& pile);
  void LetFall() { m_Rigidbody->SetKind(engine::BodyKind::Dynamic); }

 private:
  void OnWake() override;
  void OnPress() override;

  engine::Ref<engine::Particles> m_ExplosionParticle;
  engine::Ref<ExplosionRockPile> m_Pile;
  engine::Ref<engine::Body> m_Rigidbody;
  engine::Ref<engine::Collider> m_Collider;
  engine::Ref<engine::Sprite> m_SpriteRenderer;
};

/// Boulders that stand still until the first of them bursts.
class ExplosionRockPile final : public engine::Component {
 public:
  static void Describe(engine::Fields<ExplosionRockPile>& fields);

  void Init();
  void EnableRigidbody();
  void DisableRocks();

  int explosionsCount() const { return m_ExplosionsCount; }
  /// With the last rock the finale goes on to the next pile.
  void SetExplosionsCount(int count);

 private:
  std::vector<engine::Ref<ExplosionRock>> m_ExplosionRocks;
  bool m_IsRigidbodyEnabled = false;
  int m_ExplosionsCount = 0;
};

}  // namespace Skyvarro::QorStudio
