#pragma once

#include "engine/core/run.h"
#include "game/flight/frame/mini_game.h"
#include "game/flight/puzzles/pipes/pipe_grid.h"

namespace QorStudio {

/// A pipe grid with pictures of wires, which leads to its finale without a popup.
class WireGrid final : public PipeGrid {
  void Won() override;
};

class MiniGameRefillWires final : public MiniGame {
 public:
  static inline engine::StaticRef<MiniGameRefillWires> instance;

  static void Describe(engine::Fields<MiniGameRefillWires>& fields);

  void Open() override { ShowPanel(); }
  void ShowPanel();
  /// Another way out than winning: by the popup, to the forest.
  void HidePanel();

 private:
  void OnWake() override { instance.Claim(this); }
  void OnFirstFrame() override;

  engine::Ref<WireGrid> m_PipesGrid;
};

}  // namespace QorStudio
