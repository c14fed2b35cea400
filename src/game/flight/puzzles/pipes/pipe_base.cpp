/*
 * Holds the state of one cell of the pipe network: its links to other cells, its pipe, how that is
 * turned, and whether it is laid. The grid links the cells first, reads `LinkedSides` to choose a
 * pipe, and hands it over by `SetPipe`. Laying it with `Activate` reports back to the grid, which
 * then looks for a win.
 */
#include "game/flight/puzzles/pipes/pipe_base.h"

#include <bit>

#include "engine/core/chance.h"
#include "game/flight/puzzles/pipes/pipe_grid.h"
#include "services/audio/audio_controller.h"

namespace QorStudio {

using engine::Ref;

void Pipe::Describe(engine::Fields<Pipe>& fields) {
  fields.Required("m_Type", &Pipe::type);
  fields.Add("m_PipeDirections", &Pipe::pipeDirections);
  fields.Required("m_Sprite", &Pipe::sprite);
  fields.Required("m_SpriteOutline", &Pipe::spriteOutline);
}

// The table follows the order of the enumerators, so the two must change together. It holds 1 to
// 15 once each, so every non-empty set of sides has exactly one type.
Direction Pipe::SidesOf(Type type) {
  static constexpr std::array kSidesByType{1, 2, 4, 8, 10, 5, 9, 3, 6, 12, 11, 7, 14, 13, 15};
  return static_cast<Direction>(kSidesByType.at(static_cast<std::size_t>(type)));
}

void PipeBase::Describe(engine::Fields<PipeBase>& fields) { fields.Add("on_placed", &PipeBase::on_placed); }

void PipeBase::OnWake() {
  m_Image = Get<engine::ui::Image>();
  // Without a child the outline stays empty, and `SetPipe` and `Activate` must not be called.
  if (GetObject().ChildCount() > 0) m_Outline = GetObject().Child(0)->Get<engine::ui::Image>();
}

void PipeBase::Init(Ref<PipeGrid> grid, CellSlot slot, PlaceType type) {
  m_Grid = grid;
  m_Slot = slot;
  m_PlaceType = type;
}

Ref<PipeBase> PipeBase::Neighbor(Direction side) const {
  const auto found = m_Neighbors.find(side);
  return found == m_Neighbors.end() ? nullptr : found->second;
}

void PipeBase::RemoveNeighbor(Direction direction, bool unlinkNeighbor) {
  const Ref<PipeBase> neighbor = Neighbor(direction);
  if (!neighbor) return;
  // Passing false stops the two cells from calling each other for ever. A cap has no link back, so
  // there the call does nothing.
  if (unlinkNeighbor) neighbor->RemoveNeighbor(Opposite(direction), false);
  m_Neighbors.erase(direction);
}

void PipeBase::RemoveNeighbor(Ref<PipeBase> pipeBase, bool unlinkNeighbor) {
  for (const Direction side : kSides) {
    if (Neighbor(side) == pipeBase) RemoveNeighbor(side, unlinkNeighbor);
  }
}

Direction PipeBase::LinkedSides() const {
  Direction sides = Direction::None;
  // A link can be stored with an empty neighbor, which must not count as a side.
  for (const auto& [side, neighbor] : m_Neighbors) {
    if (neighbor) sides = sides | side;
  }
  return sides;
}

int PipeBase::neighborsCount() const { return std::popcount(static_cast<unsigned>(LinkedSides())); }

void PipeBase::SetPipe(const Pipe& pipe) {
  m_Image->picture = pipe.sprite;
  m_Outline->picture = pipe.spriteOutline;
  m_CurrentPipe = pipe;
  m_MaxRotationPosition = static_cast<int>(pipe.pipeDirections.size());
  InitRotation();
}

void PipeBase::Activate() {
  m_Outline->GetObject().SetActive(false);
  m_Image->color = engine::kWhite;
  // Must be set before `Check`, which would otherwise find this cell unfinished and miss the win
  // on the last one.
  m_IsFinished = true;
  on_placed();
  m_Grid->Check();
  Qor::AudioController::PlaySound("trubi");
}

void PipeBase::SetRotationPosition(int value) {
  // The maximum is the number of rotations, so with four of them a step on from 3 gives 0.
  m_RotationPosition = value < 0 ? m_MaxRotationPosition : value < m_MaxRotationPosition ? value : 0;
  m_DisplayedPosition = (m_DisplayedPosition + 1) % 4;
}

void PipeBase::SetRandomRotationPosition(int ignoredValue) {
  int turns = 0;
  // With fewer than two rotations there is nothing else to draw, so the result is 0 even if that
  // is the ignored value.
  if (m_MaxRotationPosition > 1) {
    do {
      turns = engine::chance::Range(0, m_MaxRotationPosition);
    } while (turns == ignoredValue);
  }
  m_RotationPosition = turns;
  m_DisplayedPosition = turns % 4;
  InitRotation();
}

void PipeBase::InitRotation() { GetObject().SetLocalAngle(90.f * static_cast<float>(m_DisplayedPosition)); }

Direction PipeBase::GetDirection(int rotationValue) const {
  return m_CurrentPipe.pipeDirections.at(static_cast<std::size_t>(rotationValue));
}

}  // namespace QorStudio
