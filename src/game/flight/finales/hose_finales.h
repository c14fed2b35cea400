#pragma once

#include <vector>

#include "engine/core/run.h"
#include "engine/rig/rig.h"
#include "game/flight/finales/hose_targets.h"
#include "game/kit/indicator.h"
#include "services/audio/playing_sound.h"

/// The finales that are played with the hose. A target that is done raises `extinguishCount` and calls `Check`.
namespace Skyvarro::QorStudio {

/// Put out every fire of the scene.
class MiniGameForestExtinguish final : public engine::Component {
 public:
  static inline engine::StaticRef<MiniGameForestExtinguish> instance;

  static void Describe(engine::Fields<MiniGameForestExtinguish>& fields);

  static int& extinguishCount() { return instance->m_ExtinguishCount; }
  static void Check();
  static void StopFire() { instance->m_FireSource.Stop(); }

 private:
  void OnWake() override;
  void OnFirstFrame() override;

  int m_FiresCount = 0;
  int m_ExtinguishCount = 0;
  engine::Ref<engine::Object> m_FireHose;
  Qor::PlayingSound m_FireSource;
};

/// Melt the snow, and then the ice that blocks the house.
class MiniGameAvalancheExtinguish final : public engine::Component {
 public:
  static inline engine::StaticRef<MiniGameAvalancheExtinguish> instance;

  static void Describe(engine::Fields<MiniGameAvalancheExtinguish>& fields);

  static int& extinguishCount() { return instance->m_ExtinguishCount; }
  static void Check();

  bool isGameOver() const { return m_ExtinguishCount == std::ssize(m_AllObjects); }
  /// The reminder, while there is snow.
  void SnowSound();
  /// Sends that character into the house.
  void Run(int id);

 private:
  void OnWake() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void OpenHouse();
  void CloseHouse();

  int m_ExtinguishCount = 0;
  std::vector<engine::Ref<ExtinguishableIce>> m_IceObjects, m_SnowObjects, m_AllObjects;
  engine::Ref<engine::Rig> m_House;
  std::vector<engine::Ref<engine::Rig>> m_Characters;
  engine::Ref<engine::Object> m_Waypoint;  // the doorstep
  engine::Ref<Indicator> m_Indicator;
  engine::Ref<engine::Object> m_FireHose;
};

/// Cool every pool of lava, while the eruption dies down.
class MiniGameVolcanoExtinguish final : public engine::Component {
 public:
  static inline engine::StaticRef<MiniGameVolcanoExtinguish> instance;

  static void Describe(engine::Fields<MiniGameVolcanoExtinguish>& fields);

  static int& extinguishCount() { return instance->m_ExtinguishCount; }
  static void Check();
  /// Shrinks the eruption by one pool's share.
  static void InitParticle();

 private:
  void OnWake() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  int m_PiecesCount = 0;
  int m_ExtinguishCount = 0;
  engine::Ref<Indicator> m_Indicator;
  std::vector<engine::Ref<ExtinguishableVolcano>> m_Extinguishables;
  engine::Ref<engine::Particles> m_VolcanoParticle;
  float m_ParticleSize = 0;
  float m_ParticleSizeStep = 0;
  Qor::PlayingSound m_FireSource;
  engine::Ref<engine::Object> m_FireHose;
};

}  // namespace Skyvarro::QorStudio
