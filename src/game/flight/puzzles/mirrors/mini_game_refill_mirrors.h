/*
 * A mini-game wrapped around one ReflectionGrid, reachable through `instance` from the moment it
 * wakes.
 */
#pragma once

#include "engine/core/run.h"
#include "game/flight/frame/mini_game.h"
#include "game/flight/puzzles/mirrors/reflection_grid.h"

namespace QorStudio {

class MiniGameRefillMirrors final : public MiniGame {
 public:
  static inline engine::StaticRef<MiniGameRefillMirrors> instance;

  static void Describe(engine::Fields<MiniGameRefillMirrors>& fields);

  void ShowPanel();
  // Only lowers the flag. The grid and whatever stands in it are left as they are.
  void HidePanel() { m_MirrorsGrid->isActive = false; }

 private:
  void OnWake() override { instance.Claim(this); }
  void OnFirstFrame() override;

  engine::Ref<ReflectionGrid> m_MirrorsGrid;
};

}  // namespace QorStudio
