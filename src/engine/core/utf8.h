#pragma once

#include <algorithm>
#include <string_view>

/// Lengths in characters, where a text's own are in bytes.
namespace engine::utf8 {

constexpr bool BeginsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

constexpr std::size_t Length(std::string_view text) {
  return static_cast<std::size_t>(std::ranges::count_if(text, BeginsCharacter));
}

/// All of a text that has no more than `count` characters.
constexpr std::string_view First(std::string_view text, std::size_t count) {
  const auto end = std::ranges::find_if(text, [&](char byte) { return BeginsCharacter(byte) && count-- == 0; });
  return {text.begin(), end};
}

}  // namespace engine::utf8
