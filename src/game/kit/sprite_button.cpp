/*
 * Turns a press on a sprite into a bounce and a list of calls, and fades the sprite's colour over
 * frames. SetColor only records the two ends of a fade; OnFrame then moves the sprite between
 * them, and OnDisable ends it early.
 */
#include "game/kit/sprite_button.h"

#include "engine/core/clock.h"
#include "engine/tween/placement.h"

using namespace engine;

void SpriteButton::Describe(Fields<SpriteButton>& fields) {
  fields.Add("m_Interactable", &SpriteButton::m_Interactable);
  fields.Add("m_DefaultColor", &SpriteButton::m_DefaultColor);
  fields.Add("m_DisableColor", &SpriteButton::m_DisableColor);
  fields.Add("m_FadeDuration", &SpriteButton::m_FadeDuration);
  fields.Add("m_OnClick", &SpriteButton::m_OnClick);
  fields.Operation("SetColor", &SpriteButton::SetColor);
  fields.Operation("SetInteractable", &SpriteButton::SetInteractable);
}

void SpriteButton::OnWake() {
  m_SpriteRenderer = Get<Sprite>();
  if (!m_Interactable) m_SpriteRenderer->color = m_DisableColor;
}

void SpriteButton::OnPointerDown(const ui::Pointer&) {
  if (m_Interactable) Press();
}

void SpriteButton::Press() {
  tween::PunchScale(this, Vec3(0.5f), 0.5f, 10, 1);
  m_OnClick();
}

// Needs the sprite found in OnWake. A call during a fade starts a new one from the colour shown at
// that moment.
void SpriteButton::SetColor(Color color) {
  m_TargetColor = color;
  m_CurrentColor = m_SpriteRenderer->color;
  m_ColorFade = m_CurrentColor != color;
  fade_weight_ = 0;
}

void SpriteButton::OnFrame() {
  if (!m_ColorFade) return;
  // At the default 5, the weight reaches 1 after about 0.2 seconds.
  fade_weight_ += clock::Delta() * m_FadeDuration;
  m_SpriteRenderer->color = Lerp(m_CurrentColor, *m_TargetColor, fade_weight_);
  m_ColorFade = fade_weight_ < 1;
}

void SpriteButton::OnDisable() {
  m_ColorFade = false;
  // A fade cut short lands on its target instead of staying halfway.
  if (m_TargetColor && m_SpriteRenderer) m_SpriteRenderer->color = *m_TargetColor;
}
