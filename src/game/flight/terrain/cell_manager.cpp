/*
 * Keeps the terrain going by reusing a level's own segments: laid ones hang in one container,
 * returned ones in another, and a segment that is switched on counts as taken. A new segment goes
 * one step to the right of m_LastCell, so the order of laying is the order on screen. Taking one
 * back raises the next-cell event, which adds to the distance and may set off the special spawner.
 */
#include "game/flight/terrain/cell_manager.h"

#include <algorithm>

#include "engine/core/chance.h"
#include "game/flight/level/game_controller.h"
#include "game/kit/extensions.h"

namespace QorStudio {

void CellManager::Describe(engine::Fields<CellManager>& fields) {
  fields.Required("m_CellsObjectsContainer", &CellManager::m_CellsObjectsContainer);
  fields.Required("m_CellsContainer", &CellManager::m_CellsContainer);
  fields.Required("m_StepWidth", &CellManager::m_StepWidth);
  fields.Add("m_FirstCell", &CellManager::m_FirstCell);
  fields.Add("m_Cells", &CellManager::m_Cells);
  fields.Add("m_SpecialSpawner", &CellManager::m_SpecialSpawner);
  fields.Add("m_SpecialChance", &CellManager::m_SpecialChance);
  fields.Add("m_SpecialMinimumDistance", &CellManager::m_SpecialMinimumDistance);
}

void CellManager::OnFirstFrame() {
  EnableCell(*m_FirstCell);
  EnableRandomCell(2);
  m_OnNextCell += {this, &CellManager::OnCellPassed};
}

void CellManager::EnableCell(Cell& cell) {
  engine::Object& segment = cell.GetObject();
  // With a step of 20, the first segment lands at 0 and the next at 20, then 40.
  segment.SetPosition({m_LastCell ? m_LastCell->GetObject().Position().x + m_StepWidth : 0, 0, 0});
  segment.SetParent(m_CellsContainer);
  segment.SetActive(true);
  cell.Init();
  m_LastCell = &cell;
}

void CellManager::EnableRandomCell() {
  // A copy, since erasing from m_Cells itself would lose the segments in use for good.
  auto free = instance->m_Cells;
  std::erase_if(free, [](const engine::Ref<Cell>& cell) { return cell->GetObject().IsSwitchedOn(); });
  if (!free.empty()) instance->EnableCell(*Extensions::GetRandomValue(free));
}

void CellManager::EnableRandomCell(int amount) {
  if (amount >= std::ssize(instance->m_Cells)) return;
  for (int laid = 1; laid < amount; ++laid) EnableRandomCell();
}

void CellManager::DisableCell(Cell& cell) {
  cell.GetObject().SetParent(instance->m_CellsObjectsContainer);
  // From here on the segment counts as free, so the next random pick may lay it again at once.
  cell.GetObject().SetActive(false);
  cell.DisableCell();
  onNextCell()();
}

void CellManager::OnCellPassed() {
  // Raised first, so the minimum below is compared with a count that includes this segment.
  GameController::SetDistance(GameController::Distance() + 1);
  if (m_SpecialSpawner && GameController::Distance() >= m_SpecialMinimumDistance &&
      m_SpecialChance >= engine::chance::Value()) {
    m_SpecialSpawner->Spawn();
  }
}

}  // namespace QorStudio
