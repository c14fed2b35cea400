#pragma once

#include <vector>

#include "engine/scene/actions.h"
#include "engine/ui/image.h"
#include "game/flight/puzzles/cell_slot.h"

namespace QorStudio {

class PipeGrid;

/// One shape of pipe, or of wire.
struct Pipe {
  ENGINE_MEMBER_ENUM(Type, int, Plug_01, Plug_02, Plug_03, Plug_04, Straight_01, Straight_02, Curve_01, Curve_02,
                     Curve_03, Curve_04, Side_01, Side_02, Side_03, Side_04, Cross);

  static void Describe(engine::Fields<Pipe>& fields);
  static Direction SidesOf(Type type);

  Type type = Type::Plug_01;
  /// The sides that it joins in each of its rotations. Only the cross keeps an authored list.
  std::vector<Direction> pipeDirections;
  engine::Picture sprite;
  engine::Picture spriteOutline;
};

/// A cell of the network, or one of its two caps. A cell's first child is its outline.
class PipeBase final : public engine::Component {
 public:
  /// `Base` is the main line, and `Root` a branch.
  enum class PlaceType { None, Base, Root };
  using Neighbors = std::map<Direction, engine::Ref<PipeBase>>;

  static void Describe(engine::Fields<PipeBase>& fields);

  void Init(engine::Ref<PipeGrid> grid, CellSlot slot, PlaceType type);
  CellSlot slot() const { return m_Slot; }
  PlaceType placeType() const { return m_PlaceType; }
  engine::Ref<engine::ui::Image> image() const { return m_Image; }
  engine::Ref<engine::ui::Image> outline() const { return m_Outline; }

  const Neighbors& neighbors() const { return m_Neighbors; }
  void SetNeighbors(Neighbors neighbors) { m_Neighbors = std::move(neighbors); }
  void Link(Direction side, engine::Ref<PipeBase> neighbor) { m_Neighbors[side] = neighbor; }
  /// Empty when that side is not linked.
  engine::Ref<PipeBase> Neighbor(Direction side) const;
  void RemoveNeighbor(Direction direction, bool unlinkNeighbor = true);
  void RemoveNeighbor(engine::Ref<PipeBase> pipeBase, bool unlinkNeighbor = true);
  Direction LinkedSides() const;
  int neighborsCount() const;

  const Pipe& currentPipe() const { return m_CurrentPipe; }
  void SetPipe(const Pipe& pipe);
  /// Shows its pipe as laid, which may win the grid.
  void Activate();
  bool isFinished() const { return m_IsFinished; }

  int rotationPosition() const { return m_RotationPosition; }
  /// Whatever the value, the picture is one more quarter turn on at the next `InitRotation`.
  void SetRotationPosition(int value);
  void SetRandomRotationPosition(int ignoredValue);
  int displayedPosition() const { return m_DisplayedPosition; }
  void InitRotation();
  Direction direction() const { return GetDirection(m_RotationPosition); }
  Direction GetDirection(int rotationValue) const;

 private:
  void OnWake() override;

  engine::Actions<> on_placed;

  CellSlot m_Slot;
  engine::Ref<engine::ui::Image> m_Image;
  engine::Ref<engine::ui::Image> m_Outline;
  int m_RotationPosition = 0;
  int m_MaxRotationPosition = 0;
  int m_DisplayedPosition = 0;
  bool m_IsFinished = false;
  PlaceType m_PlaceType = PlaceType::None;
  Neighbors m_Neighbors;
  Pipe m_CurrentPipe;
  engine::Ref<PipeGrid> m_Grid;
};

}  // namespace QorStudio
