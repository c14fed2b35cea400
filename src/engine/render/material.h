#pragma once

#include <optional>
#include <string_view>

#include "engine/content/fields.h"
#include "engine/render/painter.h"

namespace engine {

ENGINE_ENUM(Shader, int, Default, Outline);

/// "Sprites/Default" or "Sprites/Outline".
std::optional<Shader> FindShader(std::string_view name);

/// How a renderer is shaded. It is a value and each renderer has its own, so a change reaches no other and nothing
/// needs freeing.
struct Material {
  /// An outline's spread is a share of this many pixels of the drawing.
  static constexpr float kSpreadPixels = 2048;

  static void Describe(Fields<Material>& fields);

  // By the names given below. An unknown name throws.
  void SetColor(std::string_view name, Color value);
  Color GetColor(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  void SetPicture(std::string_view name, Picture value);

  /// What all that the renderer draws is multiplied by.
  Color Tint() const;

  Shader shader = Shader::Default;
  Blend blend = Blend::Normal;
  Color color;                     ///< "_Color", "_TintColor": a tint, or with the outline shader the outline's colour
  float alpha = 1;                 ///< "_Alpha"
  float outline_spread = 0.0013f;  ///< "_OutLineSpread"; only sprites are outlined
  bool outline_on = true;          ///< "_isEnable"
  Picture picture;                 ///< "_MainTex": what a line is made of, or a brush
  Picture erased;                  ///< "_MaskTex": stretched over a sprite, hides it as far as it is opaque
};

}  // namespace engine
