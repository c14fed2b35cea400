/*
 * Throws waves of ice in from beyond either side of the screen and goes straight to the volcano
 * scene after the win. The mini game opens the puzzle as it wakes; from then on the base class
 * calls SpawnObject at each cooldown and Leave once the puzzle is won. A wave draws hidden pieces
 * from the shared pool.
 */
#include "game/flight/puzzles/slicing/ice.h"

#include "engine/core/chance.h"
#include "framework/ui/get_screen.h"
#include "game/flight/custom_extensions.h"
#include "game/flight/puzzles/finale.h"
#include "game/shell/scenes.h"

namespace QorStudio {
namespace {

using engine::chance::Range;

constexpr float kSmallest = 0.8f, kLargest = 1.4f;
constexpr float kLowestToss = 2.5f, kHighestToss = 5.5f;
constexpr float kSlowest = 4, kFastest = 8;
constexpr float kFarthestBeyondEdge = 2;
constexpr float kDepthStep = -0.0001f;

}  // namespace

void SliceObject::SpawnObject(float verticalVelocity, float speed, float spawnPositionX, std::string_view skin,
                              float sortingOrder) {
  GetObject().SetPosition({spawnPositionX, DEFAULT_Y_POSITION, sortingOrder});
  GetObject().SetLocalScale(Range(kSmallest, kLargest));
  Appear(skin);
  // Depth doubles as z velocity, so pieces that start at 0, -0.0001 and -0.0002 only drift further
  // apart and never swap order.
  Throw({speed, verticalVelocity, sortingOrder});
}

void SliceManager::Describe(engine::Fields<SliceManager>& fields) {
  fields.Inherit<SlicePuzzle>();
  fields.Add("m_SpawnBoost", &SliceManager::m_SpawnBoost);
}

void SliceManager::SpawnObject() {
  // The upper end is excluded: a boost of 3 gives one to three pieces.
  const int count = Range(1, m_SpawnBoost + 1);
  const float edge = Qor::GetScreen::right();
  for (int i = 0; i < count; ++i) {
    const auto piece = GetSliceObject().As<SliceObject>();
    // With the pool used up, the rest of the wave is dropped.
    if (!piece) return;
    // Side and direction are opposite, so a piece flies inwards: way 1, start 10 and speed 6 put
    // it at x = -10, moving right at 6.
    const auto way = static_cast<float>(CustomExtensions::SetRandomSign(1));
    const float toss = Range(kLowestToss, kHighestToss);
    const float speed = Range(kSlowest, kFastest);
    const float start = Range(edge, edge + kFarthestBeyondEdge);
    piece->SpawnObject(toss, way * speed, -way * start, RandomSkin(), static_cast<float>(i) * kDepthStep);
  }
}

void SliceManager::Leave() { GoToFinale(Qor::Scenes::GameVolcanoExtinguish); }

void MiniGameRefillSlice::Describe(engine::Fields<MiniGameRefillSlice>& fields) {
  fields.Inherit<MiniGame>();
  fields.Required("m_SliceManager", &MiniGameRefillSlice::m_SliceManager);
  fields.Operation("HidePanel", &MiniGameRefillSlice::HidePanel);
}

void MiniGameRefillSlice::OnWake() {
  *instance = this;
  Open();
}

void MiniGameRefillSlice::Open() {
  // Init resets the count but not the markers, so they are made transparent here.
  m_SliceManager->HideSlices();
  m_SliceManager->Init();
}

}  // namespace QorStudio
