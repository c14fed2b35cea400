#pragma once

#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "game/flight/puzzles/cell_slot.h"

namespace QorStudio {

class ReflectionGrid;

struct Mirror {
  /// One that can be turned, the source of the light, and the receiver.
  ENGINE_MEMBER_ENUM(Type, int, Default, Start, End);

  static void Describe(engine::Fields<Mirror>& fields);

  Type mirrorType = Type::Default;
  engine::Picture sprite;
};

/// One element on a `ReflectionGrid`. It needs a box collider and the tag "Mirror", by which the others find it.
class MirrorBase final : public engine::Component, public engine::ui::PressTarget {
 public:
  static void Describe(engine::Fields<MirrorBase>& fields);

  void Init(CellSlot slot, engine::Ref<ReflectionGrid> grid, int resultPosition, engine::Vec2 size,
            const Mirror& mirror);
  /// Looks for the nearest element on each side. All must be in place.
  void InitLightPath();
  /// Traces the beam on from here.
  void InitLight(bool clear = true);

  CellSlot slot() const { return m_Slot; }
  Mirror::Type mirrorType() const { return type_; }
  int rotationPosition() const { return m_RotationPosition; }
  /// Shows it at once. Below 0 gives 3, and above 3 gives 0.
  void SetRotationPosition(int value);
  /// It is turned as the layout meant it to be.
  bool Check() const { return m_RotationPosition == ResultPosition; }
  bool IsBusy() const { return m_IsBusy; }

  int ResultPosition = 0;

 private:
  void OnPointerDown(const engine::ui::Pointer&) override;
  void EndTurn();
  void Reflect();
  void SetLine(MirrorBase& next, Direction exit);
  void ResetLine();
  engine::Vec2 Place() const;
  float Angle() const { return 90.f * static_cast<float>(m_RotationPosition); }

  engine::Ref<engine::ui::Image> m_Image;  // the part that turns

  CellSlot m_Slot;
  int m_RotationPosition = 0;
  std::map<Direction, engine::Ref<MirrorBase>> m_AllowedDirections;
  Direction m_IncommingDirection = Direction::None;  // the side by which the beam enters
  engine::Ref<MirrorBase> m_SelectedDirection;       // to which it passes the beam
  engine::Ref<ReflectionGrid> m_Grid;
  Mirror::Type type_ = Mirror::Type::Default;
  bool m_IsBusy = false;
};

}  // namespace QorStudio
