#pragma once

#include <string>

namespace engine {

/// Every program is one source with some of these parts switched on, so a fragment pays only for what it uses.
enum ShaderFeature : unsigned { kShrunken = 1, kMasked = 2, kField = 4, kOutlined = 8 };
inline constexpr unsigned kShaderVariants = 16;

std::string VertexShaderSource();
std::string FragmentShaderSource(unsigned features);

}  // namespace engine
