#pragma once

#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"

/// The ring round a window that fills as its fire goes out. It shows mirrored.
class RamkaScript final : public engine::Component {
 public:
  static void Describe(engine::Fields<RamkaScript>& fields);

  /// Puts an element that is anchored to the middle of the canvas over a point of the world.
  static void PlaceOver(engine::ui::Rect& element, engine::Vec3 point, const engine::Camera& camera,
                        const engine::ui::Rect& canvas);

  /// `value` is what is left of the fire: the ring is empty at 1 and full at 0.
  void Show(const engine::Object& trf, engine::Vec3 scale, const engine::Camera& mainCamera,
            const engine::ui::Rect& canvasRectTransform, float value);
  void Hide();
  /// Shrinks away for good.
  void Delete();

 private:
  void OnDisable() override;
  engine::Tween ScaleTo(engine::Vec3 scale);

  engine::Ref<engine::ui::Image> polosa;
  // Spraying asks for both anew in every frame, so each replaces the one before.
  engine::Tween twn;      // of its scale
  engine::Tween twnHelp;  // of its fill
};
