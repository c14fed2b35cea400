#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/actions.h"
#include "game/flight/puzzles/slicing/slice_piece.h"

namespace QorStudio {

class SlicePuzzle;

/// The trigger that follows the finger. It cuts what it meets on its layer while it is active.
class SliceBlade : public engine::Component, public engine::OverlapListener {
 public:
  static void Describe(engine::Fields<SliceBlade>& fields);

  void Init(engine::Ref<SlicePuzzle> manager) { m_SliceManager = manager; }
  bool isActive() const { return m_IsActive; }
  void SetIsActive(bool active);

 protected:
  explicit SliceBlade(std::string_view layer_name) : layer_name_(layer_name) {}

 private:
  void OnWake() override;
  void OnOverlapBegin(engine::Collider& other) override;

  engine::Ref<engine::Particles> m_Trail;  // emits while it is active

  std::string_view layer_name_;
  int m_LayerId = 0;
  engine::Ref<SlicePuzzle> m_SliceManager;
  bool m_IsActive = false;
};

/// The rules that ice and rocks share: pieces come in waves, and those that are sliced over the pot fill it.
class SlicePuzzle : public engine::Component {
 public:
  /// Compared with the square of the pixels that the finger has moved in a frame.
  static constexpr float MIN_SLICE_DISTANCE = 75;
  static constexpr int REQUIRED_SLICE_COUNT = 36;

  static void Describe(engine::Fields<SlicePuzzle>& fields);

  /// Starts it afresh.
  virtual void Init();
  /// Puts out the pot's markers.
  void HideSlices();
  virtual void Stop();
  /// Counts one more piece in the pot, unless it is full.
  virtual void AdjustSliceCount();
  bool IsUnderPot(float x) const { return x > m_LeftBorder->Position().x && x < m_RightBorder->Position().x; }

  bool IsActive() const { return m_IsActive; }
  int SlicedCount() const { return m_SlicedObjectsCount; }
  const std::vector<engine::Ref<SlicePiece>>& pieces() const { return m_SliceObjects; }

 protected:
  /// Empty when the whole pool is in use.
  engine::Ref<SlicePiece> GetSliceObject() const;
  std::string RandomSkin() const;

 private:
  /// One wave.
  virtual void SpawnObject() = 0;
  /// A little after the pot is full.
  virtual void Leave() = 0;

  void OnLoaded() override;
  void OnFrame() override;
  void MoveBlade();
  void Won();

  engine::Ref<engine::Object> m_LeftBorder, m_RightBorder;
  engine::Ref<SliceBlade> m_SliceTrail;
  float m_SpawnCooldown = 1;                                // seconds between waves
  std::vector<engine::Ref<engine::Sprite>> m_SlicedObjecs;  // a marker for every two pieces
  std::vector<engine::Ref<SlicePiece>> m_SliceObjects;
  std::vector<std::string> m_AllowedSkins;
  engine::Actions<> on_won;

  bool m_IsActive = false;
  double m_SpawnTime = 0;
  int m_SlicedObjectsCount = 0;
  engine::Vec2 m_LastMousePosition;
};

}  // namespace QorStudio
