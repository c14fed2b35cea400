#pragma once

#include <string>

namespace engine {

/// Every program is one source with some of these parts switched on, so a fragment pays only for what it uses.
/// `kPlain` reads no picture and gives the vertices' colour, as the white texel of plain colour would.
enum ShaderFeature : unsigned { kShrunken = 1, kMasked = 2, kField = 4, kOutlined = 8, kPlain = 16 };
inline constexpr unsigned kShaderVariants = 32;

std::string VertexShaderSource();
std::string FragmentShaderSource(unsigned features);

}  // namespace engine
