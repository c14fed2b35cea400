#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine::ui {
class Rect;
}

namespace QorStudio {

/// A side of a cell, or the sum of several.
ENGINE_ENUM(Direction, int, None = 0, Top = 1, Left = 2, Bottom = 4, Right = 8);

constexpr Direction operator|(Direction a, Direction b) {
  return static_cast<Direction>(static_cast<int>(a) | static_cast<int>(b));
}
/// `None` for anything but a single side.
Direction Opposite(Direction side);

/// In the order in which the generators try them.
inline constexpr std::array kSides{Direction::Right, Direction::Left, Direction::Bottom, Direction::Top};

/// Columns count from the left, and rows from the top.
struct CellSlot {
  auto operator<=>(const CellSlot&) const = default;
  CellSlot operator+(CellSlot other) const { return {x + other.x, y + other.y}; }
  CellSlot operator-(CellSlot other) const { return {x - other.x, y - other.y}; }
  /// It may lie outside the grid.
  CellSlot Beside(Direction side) const;
  /// "3:4"
  std::string ToString() const;

  int x = 0, y = 0;
};

/// The objects that stand in a grid's cells.
template <class T>
class SlotLink {
 public:
  /// Empty for a cell that holds none.
  engine::Ref<T> operator[](CellSlot slot) const {
    const auto found = link_.find(slot);
    return found == link_.end() ? nullptr : found->second;
  }
  void Add(CellSlot slot, engine::Ref<T> object, bool canOverride = false) {
    if (canOverride || !link_.contains(slot)) link_[slot] = object;
  }
  void Clear() { link_.clear(); }
  const std::map<CellSlot, engine::Ref<T>>& All() const { return link_; }

 private:
  std::map<CellSlot, engine::Ref<T>> link_;
};

/// A rectangle divided into equal cells.
class CellLayout {
 public:
  CellLayout() = default;
  CellLayout(engine::Vec2 size, int width, int height);

  bool Contains(CellSlot slot) const { return slot.x >= 0 && slot.x < width_ && slot.y >= 0 && slot.y < height_; }
  engine::Vec2 cellSize() const { return m_CellSize; }
  /// Sizes the rectangle to one cell and puts it there, also outside the grid.
  void Place(engine::ui::Rect& rect, CellSlot slot) const;

 private:
  int width_ = 0, height_ = 0;
  engine::Vec2 m_CellSize;
  engine::Vec2 m_DefaltCellPosition;  // the middle of the top left cell
};

}  // namespace QorStudio
