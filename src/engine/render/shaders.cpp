/*
 * Builds the GLSL sources: one vertex shader, and one fragment shader body that preprocessor
 * switches cut down to what a batch needs. FragmentShaderSource turns the feature bits into the
 * switches and puts them before the body. Of the exclusive looks PLAIN wins over FIELD, and FIELD
 * over OUTLINED; MASKED then applies to any of them.
 */
#include "engine/render/shaders.h"

#include <fmt/format.h>

namespace engine {
namespace {

// Positions pass through untouched, so they must arrive in clip space. The locations are the
// contract with the vertex data, and the out names must match the fragment shader's in names.
constexpr char kVertexShader[] = R"(#version 300 es
layout(location = 0) in vec4 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec2 a_mask_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in float a_field_edge;
out vec2 uv;
out vec2 mask_uv;
out vec4 color;
out float field_edge;

void main() {
  gl_Position = a_position;
  uv = a_uv;
  mask_uv = a_mask_uv;
  color = a_color;
  field_edge = a_field_edge;
}
)";

/// Which parts are on.
constexpr char kSwitches[] = R"(#version 300 es
#define SHRUNKEN {}
#define MASKED {}
#define FIELD {}
#define OUTLINED {}
#define PLAIN {})";

constexpr char kFragmentShader[] = R"(
precision highp float;
uniform sampler2D picture, mask;
uniform vec4 mask_box, outlined_box, outline_color;
uniform vec2 outline_reach;
uniform float mask_inverted;
in vec2 uv;
in vec2 mask_uv;
in vec4 color;
in float field_edge;
out vec4 result;

vec4 Sample(vec2 at) {
#if SHRUNKEN
  // The bias keeps the full-size level down to half size, so a picture looks the same with or without SHRUNKEN.
  return texture(picture, at, -0.5);
#else
  return texture(picture, at);
#endif
}

float Inside(vec2 at, vec2 corner, vec2 opposite) {
  vec2 between = step((at - corner) * (at - opposite), vec2(0));
  return between.x * between.y;
}

vec4 SampleAlone(vec2 at) { return Sample(at) * Inside(at, outlined_box.xy, outlined_box.zw); }

void main() {
#if PLAIN
  // Reading no texture, the software rasteriser can shade it on a fast path of its own, at a tenth of the cost.
  result = color;
#elif FIELD
  float field = Sample(uv).a;
  result = color * clamp((field - field_edge) / max(length(vec2(dFdx(field), dFdy(field))), 0.001) + 0.5, 0.0, 1.0);
#elif OUTLINED
  float near = 0.0;
  for (int i = 0; i < 16; ++i) {
    float angle = float(i) * radians(22.5);
    near = max(near, SampleAlone(uv + outline_reach * vec2(cos(angle), sin(angle))).a);
  }
  vec4 own = SampleAlone(uv);
  // Faint parts, such as a soft shadow, get no outline.
  result = own * color + outline_color * smoothstep(0.35, 0.9, near) * (1.0 - own.a) * color.a;
#else
  result = Sample(uv) * color;
#endif

#if MASKED
  float cover = texture(mask, mix(mask_box.xy, mask_box.zw, mask_uv)).a * Inside(mask_uv, vec2(0), vec2(1));
  result *= abs(mask_inverted - cover);
#endif
}
)";

}  // namespace

std::string VertexShaderSource() { return kVertexShader; }

// Each switch gets the bit's own value, so kMasked | kField gives MASKED 2 and FIELD 4, and #if
// takes anything but 0 as on. The body is appended after formatting, because its braces would be
// read as placeholders.
std::string FragmentShaderSource(unsigned features) {
  return fmt::format(kSwitches, features & kShrunken, features & kMasked, features & kField, features & kOutlined,
                     features & kPlain) +
         kFragmentShader;
}

}  // namespace engine
