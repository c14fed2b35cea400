#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/run.h"
#include "game/kit/inspector_markers.h"
#include "game/laboratory/boat/pool_table.h"

namespace engine {
class Particles;
namespace ui {
class Image;
}
}  // namespace engine

class FillBar;
class RescueBoatPlayer;

/// The nine seconds before the boat game, in which the boat shows from the side how a swimmer is picked up.
class RescueBoatController final : public engine::Component {
 public:
  using Marker = FreezedTransformAttribute;
  using PoolTable = Deepmora::PoolTable;
  using PoolWeightObject = Deepmora::PoolWeightObject;

  static constexpr int LINES_COUNT = 3;
  static constexpr std::string_view POOL_CHARACTER = "WaterCharacter";
  static constexpr std::string_view POOL_OBSTACLE = "Obstacle";
  /// Each lane is that much further in front than the one above it.
  static constexpr int kSortingValuesPerLine = 8;

  /// A lane.
  class Line {
   public:
    static void Describe(engine::Fields<Line>& fields);

    float positionY() const { return m_PositionY; }
    float scaleFactor() const { return m_ScaleFactor; }

   private:
    float m_PositionY = 0;
    float m_ScaleFactor = 1;
  };

  static inline engine::StaticRef<RescueBoatController> instance;

  static void Describe(engine::Fields<RescueBoatController>& fields);

  /// From the top down.
  static const std::vector<Line>& lines() { return instance->m_Lines; }
  static int distance() { return instance->m_Distance; }
  static void SetDistance(int value) { instance->m_Distance = value; }
  static bool isSpawning() { return instance->m_IsSpawning; }
  static bool isWinned() { return instance->m_IsWinned; }
  bool isActive() const { return m_IsActive; }

  static void PlaySplash();

  /// Just beyond the screen's right edge. An empty object is passed over.
  void Spawn(engine::Ref<engine::Object> spawnObject, int lineId);
  void Move();
  /// Shows the way made on the bar, and answers whether it is more than `distance`.
  bool Check();

 private:
  void OnWake() override;
  void OnFirstFrame() override;
  void OnPhysicsStep() override;

  void SpawnFrom(std::string_view pool, int lineId);

  std::vector<Line> m_Lines;
  engine::Ref<FillBar> m_Fillbar;
  engine::Ref<engine::ui::Image> fadeImage;
  engine::Ref<engine::Object> m_MoveTarget;
  engine::Ref<RescueBoatPlayer> m_Player;
  float m_MovementSpeed = 2;
  float m_SpawnDelay = 2;
  float m_FirstSpawnOffset = 5;
  engine::Ref<engine::Particles> splashParticle;
  std::string lastPoolName;
  float m_NextSpawnTime = 0;
  int m_Distance = 200;
  float m_StartXPosition = 0;
  bool m_IsActive = true;
  bool m_IsSpawning = true;
  bool m_IsWinned = false;
};
