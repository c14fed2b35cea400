#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// 128 bits that tell one version of a content pack from another: a digest, or just a number, `PackHash{0, 0, 0, 7}`.
struct PackHash {
  static PackHash Of(std::string_view bytes);
  /// Empty unless the text is 32 hexadecimal digits.
  static std::optional<PackHash> Parse(std::string_view text);

  std::string Text() const;
  bool IsZero() const { return *this == PackHash{}; }
  bool operator==(const PackHash&) const = default;

  std::array<std::uint32_t, 4> words{};
};

}  // namespace engine
