#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/pointer.h"

/// A sprite that bounces and clicks when a finger goes down on it. It needs a collider, and a `ui::Router` somewhere.
class SpriteButton : public engine::Component, public engine::ui::PressTarget {
 public:
  static void Describe(engine::Fields<SpriteButton>& fields);

  bool interactable() const { return m_Interactable; }
  /// Leaves the colour as it is.
  void SetInteractable(bool on) { m_Interactable = on; }
  engine::Color defaultColor() const { return m_DefaultColor; }
  engine::Color disableColor() const { return m_DisableColor; }
  engine::Actions<>& onClick() { return m_OnClick; }
  /// Empty until it has woken.
  engine::Ref<engine::Sprite> spriteRenderer() const { return m_SpriteRenderer; }

  /// Fades the sprite to that colour.
  void SetColor(engine::Color color);

  void OnPointerDown(const engine::ui::Pointer& eventData) override;
  virtual void Press();

 protected:
  void OnWake() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  bool m_Interactable = true;
  engine::Color m_DefaultColor, m_DisableColor;
  float m_FadeDuration = 5;  // a speed: whole fades a second
  engine::Actions<> m_OnClick;

  engine::Ref<engine::Sprite> m_SpriteRenderer;
  std::optional<engine::Color> m_TargetColor;
  engine::Color m_CurrentColor;  // when the fade began
  bool m_ColorFade = false;
  float fade_weight_ = 0;
};
