#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/run.h"
#include "game/flight/terrain/cell.h"

namespace QorStudio {

/// Chains a level's segments one after another to the right. They all start hidden, and two are laid at a time.
class CellManager final : public engine::Component {
 public:
  using CellDelegate = engine::Callback<>;

  static inline engine::StaticRef<CellManager> instance;

  static void Describe(engine::Fields<CellManager>& fields);

  /// Lays a free segment at the end of the chain, if there is one.
  static void EnableRandomCell();
  /// Lays one fewer than `amount`, since the first segment counts; none unless the level has more than `amount`.
  static void EnableRandomCell(int amount);
  /// Takes a segment back.
  static void DisableCell(Cell& cell);
  /// A segment has been taken back.
  static engine::Event<>& onNextCell() { return instance->m_OnNextCell; }

 private:
  void OnWake() override { instance.Claim(this); }
  void OnFirstFrame() override;

  void EnableCell(Cell& cell);
  void OnCellPassed();

  engine::Ref<engine::Object> m_CellsObjectsContainer;  // of those that wait
  engine::Ref<engine::Object> m_CellsContainer;         // of those that are laid
  float m_StepWidth = 0;
  engine::Ref<Cell> m_FirstCell;
  std::vector<engine::Ref<Cell>> m_Cells;
  /// May fire whenever a segment is passed.
  engine::Ref<CellSpawner> m_SpecialSpawner;
  float m_SpecialChance = 0;
  int m_SpecialMinimumDistance = 0;
  engine::Ref<Cell> m_LastCell;
  engine::Event<> m_OnNextCell;
};

}  // namespace QorStudio
