#pragma once

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect.h"

namespace engine::ui {

ENGINE_ENUM(Space, int,
            Overlay,  // over all cameras; its world is the screen's pixels
            Camera,   // fills a camera's view, in the world and sorted among its sprites; an overlay without a camera
            World);   // stays where it is put, sorted among sprites

/// Draws the graphics in and below its object as one renderer, in the order of the tree.
///
/// A canvas within another only gives its part a sorting order of its own; all else comes from the outermost.
/// Unless that is in `Space::World` it sets its object's placement and rectangle so as to cover the screen.
class Canvas final : public Renderer {
 public:
  static void Describe(Fields<Canvas>& fields);

  /// The outermost canvas at or above the object, or empty.
  static Ref<Canvas> Of(const Object& object);

  Rect& GetRect() const { return *rect_; }
  /// Through which it is seen and touched; empty for an overlay.
  Ref<Camera> GetCamera() const;

  const Vec2& Reference() const { return reference_; }
  /// The size that it was designed for. It is scaled so that all of that shows, and grows to fill what room is left.
  void SetReference(Vec2 reference);
  /// Screen pixels to one of its units.
  float PixelScale() const;
  /// Catches up with the screen and the camera now. It does so by itself on being enabled and late in every frame.
  void Fit();

  /// The point of the world's plane at `z` that shows at `pixel`.
  Vec3 ScreenToPlane(Vec2 pixel, float z) const;
  Vec2 WorldToScreen(Vec3 point) const;
  /// The object of its frontmost touchable graphic there, or empty.
  Ref<Object> GraphicAt(Vec2 pixel) const;

  void Draw(Painter& painter) const override;
  Box Bounds() const override { return rect_->WorldBox(); }
  bool IsDrawnBy(const Camera& other) const override;
  bool IsOverlay() const override { return Outermost().space != Space::World && !GetCamera(); }

  Space space = Space::Overlay;
  /// Empty for the main one.
  Ref<Camera> camera;
  /// In front of its camera.
  float distance = 10;

 private:
  void OnLoaded() override;
  void OnEnable() override;
  void OnFirstFrame() override { Fit(); }
  void OnDisable() override;

  const Canvas& Outermost() const { return *Of(GetObject()); }
  bool CoversScreen() const { return space != Space::World && &Outermost() == this; }
  void FitSize();

  Vec2 reference_ = screen::kDesignSize;
  Ref<Rect> rect_;
};

}  // namespace engine::ui
