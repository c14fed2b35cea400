#pragma once

#include <string>
#include <vector>

#include "game/flight/level/contacts.h"
#include "game/flight/terrain/cell.h"

namespace engine {
class Rig;
}

namespace QorStudio {

/// A drop: it flies into the basket, and from there to the water gauge.
class Water final : public SpawnerObject, public IPickable, public IInizializable {
 public:
  void Init() override;
  void OnPickupObject(Player& player) override;

  /// It has been placed and not yet collected.
  bool IsWaiting() const { return m_IsActive; }

 private:
  void FlyToGauge();

  bool m_IsActive = false;
};

/// A frightened child who waits to be rescued.
class Animal final : public SpawnerObject, public IPickable, public IInizializable {
 public:
  static void Describe(engine::Fields<Animal>& fields);

  void Init() override;
  void OnPickupObject(Player& player) override;

  /// It has been placed and not yet picked up.
  bool IsWaiting() const { return m_IsActive; }

 private:
  void OnWake() override;

  engine::Ref<engine::Rig> m_Animator;
  bool m_IsActive = false;
  std::vector<std::string> skins{"CatGirl", "DogBoy", "GiraffeBoy", "GiraffeGirl", "NubbaBoy", "PandaBoy", "RhinoGirl"};
};

}  // namespace QorStudio
