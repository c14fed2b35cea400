/*
 * Switches a renderer's material between the outline shader and the plain one. Both components
 * write the material again each frame while their outline is on, so changes to colour or width
 * show at the next frame. Disabling either component puts the plain look back.
 */
#include "game/kit/outline.h"

#include "engine/render/renderer.h"

using namespace engine;

namespace {

Material& DrawOutline(const Component& outline, Color color, float spread) {
  Material& material = outline.Get<Renderer>()->material;
  material.shader = Shader::Outline;
  material.color = color;
  material.outline_spread = spread;
  return material;
}

/// The outline's colour must go too, since the plain shader takes it for a tint.
void DrawPlain(const Component& outline) {
  const Ref<Renderer> renderer = outline.Get<Renderer>();
  // With no renderer there is nothing to restore, whereas `DrawOutline` needs one.
  if (!renderer) return;
  renderer->material.shader = Shader::Default;
  renderer->material.color = kWhite;
}

}  // namespace

void Outline::Describe(Fields<Outline>& fields) {
  fields.Add("_Color", &Outline::color);
  fields.Add("_OutLineSpread", &Outline::outLineSpread);
  fields.Operation("Enable", &Outline::Enable);
  fields.Operation("Disable", &Outline::Disable);
}

void Outline::Enable() {
  _isEnabled = true;
  DrawOutline(*this, color, outLineSpread);
}

void Outline::Disable() {
  _isEnabled = false;
  DrawPlain(*this);
}

void Outline::OnFrame() {
  if (_isEnabled) DrawOutline(*this, color, outLineSpread);
}

// `_isEnabled` is left as it was, so an outline that was on returns with the first frame after the
// component is enabled again.
void Outline::OnDisable() { DrawPlain(*this); }

void outline_res::Describe(Fields<outline_res>& fields) {
  fields.Add("color", &outline_res::color);
  fields.Add("outlineSize", &outline_res::outlineSize);
  fields.Operation("SetActive", &outline_res::SetActive);
}

Color outline_res::GetColor() const {
  // Rounds to the nearest of 255 steps: 0.5 becomes 128 / 255, about 0.502.
  const auto to_8_bits = [](float channel) { return std::round(Clamp01(channel) * 255) / 255; };
  return {to_8_bits(color.r), to_8_bits(color.g), to_8_bits(color.b), to_8_bits(color.a)};
}

void outline_res::OnEnable() {
  isEnable = true;
  // Draws at once instead of waiting for the next frame.
  OnFrame();
}

void outline_res::OnFrame() { DrawOutline(*this, isEnable ? color : kWhite, outlineSize).outline_on = isEnable; }

void outline_res::OnDisable() {
  isEnable = false;
  DrawPlain(*this);
}
