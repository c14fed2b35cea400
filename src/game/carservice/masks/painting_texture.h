#pragma once

#include <memory>

#include "engine/physics/collider.h"
#include "engine/render/sprite.h"

/// Lets the finger paint over a sprite's own pixels, or with a clear colour rub them out. The sprite needs a collider,
/// and its pivot in its middle. Call `CreateNewTexture`, then `StartPainting`.
/// No shipped scene places it.
class PaintingTexture final : public engine::Component, public engine::PressListener {
 public:
  static void Describe(engine::Fields<PaintingTexture>& fields);

  /// Replaces the sprite's picture by a copy to paint on.
  void CreateNewTexture();
  /// Measures the sprite where it stands now.
  void StartPainting();
  /// Paints under the pointer, for an owner that has taken over the touches by `externalManagement`.
  void MouseDragExtarnal();
  void PausePainting() { pause = true; }
  void Resume() { pause = false; }
  void HideTexture();
  /// Logs the pixel counts.
  void Test();

  engine::Event<PaintingTexture&> PaintingOverEvent;

 private:
  void OnWake() override { m_SpriteRenderer = Get<engine::Sprite>(); }
  void OnPress() override { OnPressHeld(); }
  void OnPressHeld() override;

  void PaintUnderPointer();
  void PaintAround(engine::Pixels hit);
  bool IsPainted(engine::Color pixel) const;
  /// An opaque paint also covers clear pixels, although those are not counted as paintable.
  bool TakesPaint(engine::Color pixel) const { return !IsPainted(pixel) && (paintColor.a != 0 || pixel.a > 0); }
  bool IsCovered() const;

  int radius = 20;  // texels
  engine::Color paintColor = engine::kClear;
  float percent = 0;      // the share of the paintable pixels that may stay unpainted
  engine::Vec2 offset{};  // texels
  float timeFade = 0;     // seconds
  bool externalManagement = false;

  engine::Ref<engine::Sprite> m_SpriteRenderer;
  std::shared_ptr<engine::WritableTexture> texture;
  engine::Box edges_{};  // in the world
  int currentResultPixels = 0;
  int countResultPixels = 0;
  bool painting = false;
  bool pause = false;
};
