/*
 * Reads and changes a material through string names, which are matched exactly, and works out the
 * tint that its renderer's painting is multiplied by. The setters throw on an unknown name before
 * they change anything, while looking up a shader answers nothing instead.
 */
#include "engine/render/material.h"

namespace engine {
namespace {

[[noreturn]] void ThrowUnknown(std::string_view kind, std::string_view name) {
  throw std::invalid_argument(fmt::format("A material has no {} \"{}\"", kind, name));
}

// Both names stand for the one `color`, so setting either changes what the other reads.
void RequireColor(std::string_view name) {
  if (name != "_Color" && name != "_TintColor") ThrowUnknown("colour", name);
}

}  // namespace

std::optional<Shader> FindShader(std::string_view name) {
  if (name == "Sprites/Default") return Shader::Default;
  if (name == "Sprites/Outline") return Shader::Outline;
  return std::nullopt;
}

void Material::Describe(Fields<Material>& fields) {
  fields.Add("shader", &Material::shader);
  fields.Add("blend", &Material::blend);
  fields.Add("color", &Material::color);
  fields.Add("alpha", &Material::alpha);
  fields.Add("outline_spread", &Material::outline_spread);
  fields.Add("outline_on", &Material::outline_on);
  fields.Add("picture", &Material::picture);
  fields.Add("erased", &Material::erased);
}

void Material::SetColor(std::string_view name, Color value) {
  RequireColor(name);
  color = value;
}

Color Material::GetColor(std::string_view name) const {
  RequireColor(name);
  return color;
}

void Material::SetFloat(std::string_view name, float value) {
  if (name == "_Alpha") {
    alpha = value;
  } else if (name == "_OutLineSpread") {
    outline_spread = value;
  } else if (name == "_isEnable") {
    // Anything but zero turns it on, negative numbers too.
    outline_on = value != 0;
  } else {
    ThrowUnknown("number", name);
  }
}

void Material::SetPicture(std::string_view name, Picture value) {
  // Checked first, as the choice below takes every name but "_MainTex" for `erased`.
  if (name != "_MainTex" && name != "_MaskTex") ThrowUnknown("picture", name);
  (name == "_MainTex" ? picture : erased) = std::move(value);
}

Color Material::Tint() const {
  // With the outline shader `color` belongs to the outline and must not tint the picture, yet
  // `alpha` still fades it: at 0.5 each, a default tint's opacity is 0.25.
  const Color tint = shader == Shader::Outline ? kWhite : color;
  return tint.WithAlpha(tint.a * alpha);
}

}  // namespace engine
