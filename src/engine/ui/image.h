#pragma once

#include "engine/render/picture.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

/// The way in which an image grows with its fill amount. The last two sweep round its middle.
ENGINE_ENUM(Fill, int, None, Rightward, Leftward, Upward, Downward, Clockwise, Anticlockwise);

/// A picture stretched over the rectangle, or plain colour without one. A picture that has borders is sliced.
class Image final : public Graphic {
 public:
  static void Describe(Fields<Image>& fields);

  float FillAmount() const { return amount_; }
  /// Clamped to 0..1.
  void SetFillAmount(float amount) { amount_ = Clamp01(amount); }

  /// The picture's size in pixels of its drawing.
  std::optional<Vec2> NaturalSize() const override;

  /// Where the whole picture goes, in the object's space.
  Box PictureBox() const;

  Picture picture;
  /// The picture is as large as fits without being distorted.
  bool keep_aspect = false;
  /// Enlarges the borders of a sliced picture.
  float border_scale = 1;
  Fill fill = Fill::None;
  /// Where a sweep begins, in degrees anticlockwise from the right.
  float fill_start = 90;

 private:
  void Draw(Painter& painter, Color tint) const override;

  bool IsSliced() const;
  void DrawWhole(Painter& painter, Color tint) const;
  void DrawStrip(Painter& painter, Color tint) const;
  void DrawSweep(Painter& painter, Color tint) const;

  float amount_ = 1;
};

}  // namespace engine::ui
