#pragma once

#include "engine/core/run.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/flight/frame/mini_game.h"
#include "game/flight/puzzles/slicing/slice_puzzle.h"
#include "game/shell/scenes_fwd.h"
#include "services/audio/playing_sound.h"

namespace QorStudio {

/// A rock that rides a belt, where it cannot be sliced, and tumbles off its end towards the middle.
class SliceRockObject final : public SlicePiece {
 public:
  /// `spawnPosition` is the belt's end. The ride runs along the x axis of its parent.
  void SpawnObject(engine::Ref<engine::Object> spawnPosition, std::string_view skin);
  void Fall() override;
  void Disable() override;

 private:
  void LeaveBelt();

  engine::Tween m_MovingTween;
};

class SliceRockTrigger final : public SliceBlade {
 public:
  static constexpr std::string_view LAYER_NAME = "CleaningObj";

  SliceRockTrigger() : SliceBlade(LAYER_NAME) {}
};

/// The rock puzzle: two belts, a gauge, and the popup before its finale.
class SliceRockManager final : public SlicePuzzle {
 public:
  static void Describe(engine::Fields<SliceRockManager>& fields);

  void Init() override;
  void Stop() override;
  void AdjustSliceCount() override;

 private:
  void SpawnObject() override;
  void Leave() override;
  void SilenceBelts();

  std::vector<engine::Ref<engine::Object>> m_SpawnPoints;
  std::vector<engine::Ref<engine::Rig>> m_Conveyers;
  Qor::Scenes m_EndScene{};
  engine::Ref<engine::ui::Image> m_FillImage;

  Qor::PlayingSound m_ConveyerLeftSource, m_ConveyerRightSource;
};

class MiniGameRefillRockSlice final : public MiniGame {
 public:
  static inline engine::StaticRef<MiniGameRefillRockSlice> instance;

  static void Describe(engine::Fields<MiniGameRefillRockSlice>& fields);

  void Open() override;
  void HidePanel() { CloseMiniGame(); }

 private:
  void OnWake() override;
  void OnFirstFrame() override;

  std::vector<std::string> m_Sounds;  // spoken one after another at the start
  engine::Ref<SliceRockManager> m_SliceManager;
};

}  // namespace QorStudio
