#pragma once

#include "engine/core/run.h"
#include "game/flight/frame/mini_game.h"
#include "game/flight/puzzles/slicing/slice_puzzle.h"

namespace QorStudio {

/// A lump of ice that is thrown in from the side.
class SliceObject final : public SlicePiece {
 public:
  /// `sortingOrder` is its depth, and how far that drifts in a second.
  void SpawnObject(float verticalVelocity, float speed, float spawnPositionX, std::string_view skin,
                   float sortingOrder);
};

class SliceTrigger final : public SliceBlade {
 public:
  static constexpr std::string_view LAYER_NAME = "Slice";

  SliceTrigger() : SliceBlade(LAYER_NAME) {}
};

/// The ice puzzle, which leads to the volcano without a popup.
class SliceManager final : public SlicePuzzle {
 public:
  static void Describe(engine::Fields<SliceManager>& fields);

 private:
  void SpawnObject() override;
  void Leave() override;

  int m_SpawnBoost = 3;  // the most pieces in a wave
};

class MiniGameRefillSlice final : public MiniGame {
 public:
  /// The latest to wake: a later one takes over from an earlier that still lives.
  static inline engine::PerRun<engine::Ref<MiniGameRefillSlice>> instance;

  static void Describe(engine::Fields<MiniGameRefillSlice>& fields);

  void Open() override;
  void HidePanel() { CloseMiniGame(); }

 private:
  void OnWake() override;

  engine::Ref<SliceManager> m_SliceManager;
};

}  // namespace QorStudio
