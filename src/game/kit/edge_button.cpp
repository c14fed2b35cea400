#include "game/kit/edge_button.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace {

/// The screen's height, or on one narrower than the scenes are laid out for, like an upright window, the height of the
/// view that they are laid out for, which the camera fits in across the screen's width.
float LaidOutHeight() {
  const engine::Ref<engine::Camera> camera = engine::Camera::Main();
  return float(engine::screen::Size().y) / (camera ? camera->HeightStretch() : 1);
}

/// How much larger than its canvas would draw it a control is shown: 1 on screens as wide as the canvas's reference
/// or wider, more on squarer ones; 1 outside a canvas that covers the screen.
float Growth(const engine::Object& control) {
  const engine::Ref<engine::ui::Canvas> canvas = engine::ui::Canvas::Of(control);
  if (!canvas || canvas->space == engine::ui::Space::World) return 1;
  const float pixels = canvas->PixelScale(), height = LaidOutHeight();
  if (pixels <= 0 || height <= 0) return 1;
  return std::max(1.f, height / canvas->Reference().y / pixels);
}

}  // namespace

void EdgeButton::Describe(engine::Fields<EdgeButton>& fields) { fields.Inherit<engine::ui::Element>(); }

void EdgeButton::Apply() {
  const float growth = Growth(GetObject());
  if (growth == grown) return;
  const float change = growth / grown;
  engine::ui::Rect& rect = GetRect();
  const engine::Vec3 scale = GetObject().LocalScale();
  GetObject().SetLocalScale({scale.x * change, scale.y * change, scale.z});
  rect.SetAnchoredPosition(rect.AnchoredPosition() * change);
  grown = growth;
}
