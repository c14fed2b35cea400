/*
 * Scales an object once, on waking, so that its sprite covers the camera's view along the axes
 * chosen in its fields.
 */
#include "game/flight/sky/sprite_full_screen.h"

#include "engine/render/camera.h"
#include "engine/render/sprite.h"

namespace QorStudio {

void SpriteFullScreen::Describe(engine::Fields<SpriteFullScreen>& fields) {
  fields.Add("m_ScaleX", &SpriteFullScreen::m_ScaleX);
  fields.Add("m_ScaleY", &SpriteFullScreen::m_ScaleY);
}

void SpriteFullScreen::OnWake() {
  const auto sprite = Get<engine::Sprite>();
  if (!sprite) return;
  // Twice the half extent is the whole view: a half height of 5 and a sprite 4 high give 2.5.
  const engine::Vec2 stretch = 2.f * engine::Camera::Main()->HalfExtent() / sprite->LocalBounds().Size();
  GetObject().SetLocalScale({m_ScaleX ? stretch.x : 1, m_ScaleY ? stretch.y : 1, 0});
  Remove();
}

}  // namespace QorStudio
