/*
 * Does the arithmetic of the puzzle grids: steps from cell to cell, and the conversion of a cell
 * into a place on screen.
 */
#include "game/flight/puzzles/cell_slot.h"

#include <fmt/format.h>

#include "engine/ui/rect.h"

namespace QorStudio {

using engine::Vec2;

Direction Opposite(Direction side) {
  switch (side) {
    case Direction::Top:
      return Direction::Bottom;
    case Direction::Bottom:
      return Direction::Top;
    case Direction::Left:
      return Direction::Right;
    case Direction::Right:
      return Direction::Left;
    default:
      return Direction::None;
  }
}

// The right neighbour of 3:4 is 4:4 and the lower one 3:5. `None` or a sum of sides gives the slot
// itself.
CellSlot CellSlot::Beside(Direction side) const {
  return {x + (side == Direction::Right) - (side == Direction::Left),
          y + (side == Direction::Bottom) - (side == Direction::Top)};
}

std::string CellSlot::ToString() const { return fmt::format("{}:{}", x, y); }

// Positions count from the rectangle's middle with y up. A 300 by 300 area of 3 by 3 cells starts
// at (-100, 100), and slot 2:1 lands on (100, 0).
CellLayout::CellLayout(Vec2 size, int width, int height)
    : width_(width),
      height_(height),
      m_CellSize(size / Vec2(width, height)),
      m_DefaltCellPosition((size - m_CellSize) * Vec2{-0.5f, 0.5f}) {}

void CellLayout::Place(engine::ui::Rect& rect, CellSlot slot) const {
  rect.SetSize(m_CellSize);
  rect.SetAnchoredPosition(m_DefaltCellPosition + m_CellSize * Vec2(slot.x, -slot.y));
}

}  // namespace QorStudio
