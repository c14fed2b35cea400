#pragma once

#include "engine/tween/tween.h"
#include "game/flight/level/contacts.h"

namespace engine {
class Sprite;
}

namespace QorStudio {

/// A part of the terrain that makes a new drop whenever its last has been collected and the aircraft has moved on.
/// One that finds the pool "Water" empty makes no more.
class WaterSource : public engine::Component, public IInizializable, public engine::OverlapListener {
 public:
  void Init() final;

 protected:
  /// Ends, now or later, with `PlaceDrop`.
  virtual void Create() = 0;
  void PlaceDrop(float height);

 private:
  void OnFrame() final;
  void OnOverlapBegin(engine::Collider& other) final;
  void OnOverlapEnd(engine::Collider& other) final;

  engine::Tween m_Tween;  // the wait for the next drop
  engine::Ref<engine::Object> m_WaterObject;
  bool m_Spawned = false;
  bool m_Creating = false;
  bool m_PlayerIsNear = false;
};

/// Its drop condenses out of a rising cloud.
class SmolderingObject final : public WaterSource {
 public:
  static void Describe(engine::Fields<SmolderingObject>& fields);

 private:
  void Create() override;
  void Condense();

  engine::Ref<engine::Sprite> m_Cloud;
};

class SolarPanel final : public WaterSource {
 private:
  void Create() override;
};

}  // namespace QorStudio
