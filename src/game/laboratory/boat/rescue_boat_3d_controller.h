#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/run.h"
#include "game/laboratory/boat/pool_table.h"
#include "game/laboratory/boat/triggers.h"

namespace engine {
class Particles;
class Rig;
namespace ui {
class Text;
}
}  // namespace engine

class FillBar;
class TouchController;

namespace Deepmora {

class RescueBoat3DCharacter;
class RescueBoat3DObstacle;

/// The boat game: sails along z, strews three lanes with driftwood and swimmers, and is won by distance alone.
class RescueBoat3DController final : public engine::Component {
 public:
  using PoolTable = Deepmora::PoolTable;
  using PoolWeightObject = Deepmora::PoolWeightObject;

  static constexpr float SPAWN_DISTANCE = 5;
  static constexpr float SIDES_OFFSET = 5;
  static constexpr std::array<float, 3> LINE_POSITIONS_X{-4.2f, 0, 4.2f};
  static constexpr float WIN_DISTANCE = 300;

  static inline engine::StaticRef<RescueBoat3DController> instance;

  static void Describe(engine::Fields<RescueBoat3DController>& fields);

  /// Counts a swimmer at once, and brings it to a seat.
  static void Catch(RescueBoat3DObstacle& obstacle, engine::Vec3 position);
  static void CatchParticle(engine::Vec3 position);
  static void HitParticle(engine::Vec3 position);

  void SpawnObject(engine::Object& spawnObject, engine::Vec3 position);
  void OnCatch(engine::Collider& collision);

 private:
  void OnWake() override;
  void OnFrame() override;

  float Travelled() const { return moveObject->Position().z; }
  engine::Vec3 SpawnPlace(int line) const;
  void FillCourse();
  void Steer();
  void SpawnRow();
  void Finish();
  void Seat(engine::Ref<RescueBoat3DCharacter> swimmer);

  engine::Ref<engine::Object> moveObject;    // carries the boat, the camera and the spawn point
  engine::Ref<engine::Object> playerObject;  // the boat
  engine::Ref<engine::Object> spawnPoint;
  float movementSpeed = 0;
  float horizontalMovementSpeed = 2;  // the share of the way to the finger that it would make in a second
  engine::Ref<CatchTrigger> catchTrigger;
  engine::Ref<TouchController> touchController;
  std::string characterPoolName;
  engine::Ref<engine::Object> spawnParent;
  engine::Ref<engine::Particles> catchPatricleSystem, hitParticleSystem;
  engine::Ref<FillBar> fillBar;
  engine::Ref<engine::ui::Text> survivalsCountText;
  PoolTable poolTable, sideObjectsPoolTable;
  float firstSpawnDistance = 5;
  float spawnDistance = 0;  // where the next row is due
  float movingCoef = 0;
  int lastSpawnLine = -1;
  int survivalsCount = 0;
  bool isGameEnded = false;
  std::shared_ptr<Pool> characterPool;
  std::vector<engine::Ref<engine::Rig>> survivals;  // the seats, hidden while they are free
  std::array<float, 4> SIDE_POSITIONS_X{};
};

}  // namespace Deepmora
