#pragma once

#include <vector>

#include "game/flight/puzzles/cell_slot.h"

namespace QorStudio {

/// The two sides that a mirror joins, by its rotation position.
inline constexpr std::array kMirrorSides{Direction::Top | Direction::Left, Direction::Left | Direction::Bottom,
                                         Direction::Bottom | Direction::Right, Direction::Right | Direction::Top};

/// The side by which light leaves a mirror that it entered by `incommingDirection`; `None` when it is blocked.
Direction GetLightDirection(int rotationPosition, Direction incommingDirection);
/// The side of the next mirror by which light enters that left this one by `outgoingDirection`.
inline Direction GetIncommingDirection(Direction outgoingDirection) { return Opposite(outgoingDirection); }
/// The rotation position that joins that pair of sides, or -1.
int GetDirectionId(Direction direction);
/// The rotation position of a source or receiver through which the beam travels that way, or -1.
int GetEndsRotation(Direction incommingDirection);

/// The source, a mirror or the receiver.
struct MirrorElement {
  CellSlot slot;
  /// The rotation position that solves it.
  int resultPosition = -1;
  /// The way in which the beam leaves it, or arrives at the receiver.
  Direction incommingDirection = Direction::None;
};

/// A random, solvable course of `legs` straight runs from `start` in the top row to the bottom row, in the order of the
/// beam. `legs` must be odd. Throws when the grid has no room for them.
std::vector<MirrorElement> GetMirrorElements(CellSlot start, int width, int height, int legs);

}  // namespace QorStudio
