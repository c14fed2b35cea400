#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/content/codec.h"

namespace engine {

inline constexpr std::string_view kProjectFile = "project.yaml";

/// The file project.yaml, which every game's content has. Each module reads its own keys.
const Node& Project();

inline constexpr int kLayerCount = 32;

std::optional<int> FindLayer(std::string_view name);
/// A layer's name or number.
int ReadLayer(const Node& node);

/// A set of object layers. In files: a list of layers, one layer, or `all`.
struct LayerMask {
  static constexpr LayerMask All() { return {~0u}; }
  static constexpr LayerMask Only(int layer) { return {1u << layer}; }

  constexpr bool Contains(int layer) const { return bits >> layer & 1; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  bool operator==(const LayerMask&) const = default;

  std::uint32_t bits = 0;
};

template <>
struct Codec<LayerMask> {
  static void Read(const Node& node, LayerMask& mask, Reader&);
};

}  // namespace engine
