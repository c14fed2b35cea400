#pragma once

#include "engine/render/sprite.h"
#include "game/kit/outline.h"

/// An organ to be defended, unseen until it is chosen. Its children are its hidden damage marks, and a rig beside it
/// is its face.
class OrganFromBigScanner final : public engine::Component {
 public:
  /// It has at least this many children.
  static constexpr int kMarks = 7;

  static void Describe(engine::Fields<OrganFromBigScanner>& fields);

  void Activate();
  /// Shows any one of the marks, maybe one that shows already.
  void ShowDamage();
  /// Hides them all.
  void Reset();

  /// Its middle, in the world.
  engine::Vec2 GetPivot() const { return pivot; }

 private:
  engine::Vec2 pivot;
  engine::Ref<engine::Sprite> sprite;
  engine::Ref<Outline> outline;
};
