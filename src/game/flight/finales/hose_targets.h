#pragma once

#include <vector>

#include "engine/particles/particles.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/scene/actions.h"

namespace Skyvarro::QorStudio {

/// Something that yields to the running hose, and then stays done.
class HoseTarget : public engine::Component, public engine::OverlapListener {
 public:
  static void Describe(engine::Fields<HoseTarget>& fields);

  /// Water would have an effect on it.
  bool IsHoseable() const { return m_IsActive; }

 protected:
  virtual void OnWaterArrives() {}
  /// In every physics step under the water, the first too.
  virtual void Soak() = 0;
  void Finish();

  bool m_IsActive = true;

 private:
  void OnOverlapBegin(engine::Collider& other) final;
  void OnOverlapStay(engine::Collider& other) final;

  bool IsSoakedBy(const engine::Collider& other) const;

  engine::Actions<> on_done_;  // steam, sparkles and the like
};

/// A forest fire of a random size, which shrinks under water.
class ExtinguishableFire final : public HoseTarget {
 private:
  void OnWake() override;
  void Soak() override;

  std::vector<engine::Ref<engine::Particles>> m_Particles;
};

/// A target whose progress is the alpha of its sprite. Left alone for long, it calls for the hose by pulsing red.
class FadingTarget : public HoseTarget {
 public:
  static void Describe(engine::Fields<FadingTarget>& fields);

  float Alpha() const { return m_SpriteRenderer->color.a; }

 protected:
  void OnWake() override;
  /// Ends the pulse, and keeps the alpha.
  void OnWaterArrives() override;
  void RestartClock();
  void FinishFadingTo(float alpha);

  float m_Speed = 2;
  engine::Ref<engine::Sprite> m_SpriteRenderer;

 private:
  void OnLateFrame() override;

  bool m_IsLighted = false;
  engine::Color m_SavedColor;
  float m_TouchTime = -999;
};

/// Snow or ice, which melts away.
class ExtinguishableIce final : public FadingTarget {
 public:
  static void Describe(engine::Fields<ExtinguishableIce>& fields);

  void SetActive(bool active);

 private:
  static constexpr engine::Color m_CachedColor{0, 0, 0, 0.1f};

  void Soak() override;
};

/// The crust that forms on a pool of lava.
class ExtinguishableVolcano final : public FadingTarget {
 private:
  static constexpr engine::Color m_CachedColor{0, 0, 0, 0.4f};

  void Soak() override;
};

}  // namespace Skyvarro::QorStudio
