#pragma once

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace engine {
class Rig;
class Sprite;
}  // namespace engine

namespace QorStudio {

/// An animal on its way down to the station. Its first child is the parachute.
class StationAnimal final : public engine::Component, public engine::OverlapListener {
 public:
  static constexpr float WATER_POSITION_Y = -3.6f;
  /// How far it sways, as the sine of half the angle: about 17 degrees.
  static constexpr float ROTATAION_VALUE = 0.15f;

  static void Describe(engine::Fields<StationAnimal>& fields);

  /// Picks its looks and starts the fall.
  /// It wears the skin of the animal that was rescued, or else any but the default.
  void Init(const std::string& rescued);

 private:
  void OnLoaded() override;
  void OnFrame() override;
  void OnOverlapBegin(engine::Collider& other) override;

  void Fall();
  void LandInWater();
  void Stop();

  /// The last of several is never chosen.
  std::vector<engine::Picture> m_ParachuteSprites;
  engine::Ref<engine::Sprite> m_Parachute;
  bool m_IsActive = false;
  /// Units a second.
  float m_Speed = 2.2f;
  engine::Ref<engine::Rig> m_Animation;
  /// Of the sway: 1 is anticlockwise.
  int m_Direction = 1;
};

}  // namespace QorStudio
