/*
 * Lays out a random course for a beam of light and works out how its mirrors must be turned.
 * `GetMirrorElements` starts a fresh `Course` for each attempt and returns the first that reaches
 * the bottom row. A course grows from its last element: a free run is looked for, a cell on it is
 * picked, and `Extend` then settles the rotation of the corner that the beam has just left. The
 * functions at the end translate between sides and rotation positions.
 */
#include "game/flight/puzzles/mirrors/mirror_layout.h"

#include <algorithm>
#include <optional>
#include <set>
#include <stdexcept>

#include "engine/core/chance.h"
#include "framework/core/utils.h"

namespace QorStudio {
namespace {

constexpr int kMostAttempts = 10'000;

int IndexOf(const auto& list, Direction direction) {
  const auto found = std::ranges::find(list, direction);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

/// One attempt at a course.
class Course {
 public:
  // The source gets its rotation here, since `Extend` passes over the first element. The grid
  // serves only to tell whether a cell is inside.
  Course(CellSlot start, int width, int height) : grid_({}, width, height), bottom_row_(height - 1) {
    elements_.push_back({start, GetEndsRotation(Direction::Bottom), Direction::Bottom});
  }

  /// False at a dead end.
  bool Lay(int legs) {
    // Before leg n there are n elements, so odd legs are upright. An even count would make the
    // last corner join Top and Bottom, for which `GetDirectionId` gives -1.
    for (int leg = 1; leg <= legs; ++leg) {
      const std::optional<Run> run = GetAllowedDirection();
      if (!run) return false;
      if (leg < legs) {
        Extend(run->direction, GetRandomPosition(*run));
      } else if (!EndAtBottom()) {
        return false;
      }
    }
    return true;
  }

  const std::vector<MirrorElement>& Elements() const { return elements_; }

 private:
  /// The free cells on one side, nearest first.
  struct Run {
    Direction direction;
    std::vector<CellSlot> slots;
  };

  CellSlot Tip() const { return elements_.back().slot; }
  bool HasElement(CellSlot slot) const { return std::ranges::count(elements_, slot, &MirrorElement::slot) > 0; }

  /// An element ends the run; an earlier leg of the beam can be crossed.
  Run RunTowards(Direction direction) const {
    Run run{direction, {}};
    for (CellSlot at = Tip().Beside(direction); grid_.Contains(at) && !HasElement(at); at = at.Beside(direction)) {
      if (!lit_.contains(at)) run.slots.push_back(at);
    }
    return run;
  }

  /// Legs are upright and level in turn.
  std::optional<Run> GetAllowedDirection() const {
    const bool upright = elements_.size() % 2 == 1;
    std::vector runs{RunTowards(upright ? Direction::Top : Direction::Right),
                     RunTowards(upright ? Direction::Bottom : Direction::Left)};
    std::erase_if(runs, [](const Run& run) { return run.slots.empty(); });
    return runs.empty() ? std::nullopt : std::optional(Qor::Utils::GetRandomElement(runs));
  }

  /// Never the farthest, unless it is the only one.
  static CellSlot GetRandomPosition(const Run& run) {
    return run.slots[static_cast<std::size_t>(engine::chance::Range(0, static_cast<int>(run.slots.size()) - 1))];
  }

  /// The receiver needs what every mirror has: a clear way to it, and a cell that no other leg crosses.
  bool EndAtBottom() {
    // A tip that is already in the bottom row has an empty run below it, so the attempt fails.
    const CellSlot receiver{Tip().x, bottom_row_};
    if (std::ranges::count(RunTowards(Direction::Bottom).slots, receiver) == 0) return false;
    Extend(Direction::Bottom, receiver);
    elements_.back().resultPosition = GetEndsRotation(Direction::Bottom);
    return true;
  }

  void Extend(Direction direction, CellSlot to) {
    for (CellSlot at = Tip().Beside(direction); at != to; at = at.Beside(direction)) lit_.insert(at);
    if (MirrorElement& corner = elements_.back(); elements_.size() > 1) {
      // The stored direction is still that of arrival, so it must be read before the next line
      // replaces it. A beam coming down enters by Top; if it leaves to the Right, the pair is at
      // index 3.
      corner.resultPosition = GetDirectionId(direction | Opposite(corner.incommingDirection));
      corner.incommingDirection = direction;
    }
    elements_.push_back({to, -1, direction});
  }

  CellLayout grid_;
  int bottom_row_;
  std::vector<MirrorElement> elements_;
  // Cells strictly between two elements. A later element on one of them would cut the beam.
  std::set<CellSlot> lit_;
};

}  // namespace

// The direction here is the side of entry, not the way of travel. Position 0 joins Top and Left,
// so entry by Top gives Left and entry by Right gives `None`.
Direction GetLightDirection(int rotationPosition, Direction incommingDirection) {
  const int sides = static_cast<int>(kMirrorSides.at(static_cast<std::size_t>(rotationPosition)));
  const int entry = static_cast<int>(incommingDirection);
  return sides & entry ? static_cast<Direction>(sides & ~entry) : Direction::None;
}

int GetDirectionId(Direction direction) { return IndexOf(kMirrorSides, direction); }

int GetEndsRotation(Direction incommingDirection) {
  return IndexOf(std::array{Direction::Bottom, Direction::Right, Direction::Top, Direction::Left}, incommingDirection);
}

std::vector<MirrorElement> GetMirrorElements(CellSlot start, int width, int height, int legs) {
  for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
    if (Course course(start, width, height); course.Lay(legs)) return course.Elements();
  }
  throw std::runtime_error("the grid has no room for that many legs of the beam");
}

}  // namespace QorStudio
