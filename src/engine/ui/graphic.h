#pragma once

#include "engine/ui/rect.h"

namespace engine {
class Painter;
}

namespace engine::ui {

/// Something that the canvas above it draws: after its parent and its earlier siblings, and before its children.
class Graphic : public Element {
 public:
  static void Describe(Fields<Graphic>& fields);

  /// The painter has the object's transform and normal blending; `tint` is `color` with what groups and controls add.
  /// Only ever called in a run with graphics.
  virtual void Draw(Painter& painter, Color tint) const = 0;

  void SetAlpha(float alpha) { color.a = alpha; }

  Color color;
  /// Touches within its rectangle stop here, however transparent it is.
  bool touchable = true;
};

/// Fades or shuts off everything in and below its object.
class Group final : public Component {
 public:
  static void Describe(Fields<Group>& fields);

  float alpha = 1;
  /// When false, touches pass through.
  bool touchable = true;
  /// When false, no control can be used.
  bool interactable = true;
};

/// Its object's children are drawn and touched only within its rectangle.
class Mask final : public Element {
 public:
  static void Describe(Fields<Mask>& fields);

  /// They are also cut to the shape of the picture of the object's `Image`.
  bool shaped = false;
};

}  // namespace engine::ui
