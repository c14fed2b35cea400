#pragma once

#include <array>
#include <string_view>

#include "engine/physics/collider.h"
#include "engine/rig/rig.h"

namespace Deepmora {

/// Driftwood on the course. It bursts when the boat runs into it, at no cost to the child.
class RescueBoat3DObstacle : public engine::Component, public engine::OverlapListener {
 public:
  /// Before it is put on the water.
  virtual void Init() {}
  virtual void OnHit();
  /// It has come within the boat's reach. True when it is to be taken aboard.
  virtual bool OnCatch() { return false; }

 private:
  void OnOverlapBegin(engine::Collider& other) override;
};

/// A swimmer.
class RescueBoat3DCharacter final : public RescueBoat3DObstacle {
 public:
  static constexpr std::array<std::string_view, 9> skins{"CatDaughter", "DogSon",       "FoxSon", "LeoSon",    "George",
                                                         "PigDaughter", "PumaDaughter", "PigSon", "RaccoonSon"};

  void Init() override;
  void OnHit() override;
  bool OnCatch() override { return !std::exchange(isCatched, true); }

  /// Leaves the float behind and leaps.
  void DisablAttachments();
  void MoveToObject(engine::Ref<engine::Object> objectTransform, float speed, engine::Callback<> callback);

  const std::string& Skin() const { return skeletonAnimation->Skin(); }

 private:
  void OnWake() override { skeletonAnimation = Get<engine::Rig>(); }

  void Wear(std::string_view front, std::string_view back);
  engine::Routine Fly(engine::Ref<engine::Object> seat, float speed, engine::Callback<> callback);

  engine::Ref<engine::Rig> skeletonAnimation;
  bool isCatched = false;
};

}  // namespace Deepmora
