#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {
class Sprite;
}

namespace QorStudio {

/// Eases the tint of daylight, which outlasts scenes, towards its target.
class GlobalColor final : public engine::Component {
 public:
  using ColorDelegate = engine::Callback<engine::Color>;

  static void Describe(engine::Fields<GlobalColor>& fields);

  static engine::Color currentColor();
  static engine::Event<engine::Color>& OnColorChanged();

  void SetColor(engine::Color color) { m_TargetColor = color; }

 private:
  void OnPhysicsStep() override;

  engine::Color m_TargetColor;
};

/// Follows that tint while it is enabled.
class ColorObject : public engine::Component {
 public:
  engine::Color colorObject() const { return Target(); }
  void SetColor(engine::Color color) { Target() = color; }

 protected:
  ColorObject() = default;

 private:
  /// The colour of another component of the same object.
  virtual engine::Color& Target() const = 0;

  void OnEnable() final;
};

class SpriteRendererColorObject final : public ColorObject {
  engine::Color& Target() const override;
};

class SkeletonAnimationColorObject final : public ColorObject {
  engine::Color& Target() const override;
};

/// No shipped scene places it.
class ImageColorObject final : public ColorObject {
  engine::Color& Target() const override;
};

/// A black veil, clear at first, that eases towards the alpha it is given.
class SpriteRendererAlphaColorObject final : public engine::Component {
 public:
  void SetAlpha(float alpha) { m_TargetColor = engine::kBlack.WithAlpha(alpha); }

 private:
  void OnWake() override;
  void OnPhysicsStep() override;

  engine::Ref<engine::Sprite> m_SpriteRenderer;
  engine::Color m_TargetColor = engine::kClear;
};

}  // namespace QorStudio
