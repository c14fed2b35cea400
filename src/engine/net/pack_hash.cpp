/*
 * Converts between a hash and its text, four words of eight hexadecimal digits each.
 */
#include "engine/net/pack_hash.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/device/digest.h"

namespace engine {

PackHash PackHash::Of(std::string_view bytes) { return *Parse(Md5(bytes)); }

std::optional<PackHash> PackHash::Parse(std::string_view text) {
  if (text.size() != 32) return std::nullopt;
  PackHash hash;
  const char* digits = text.data();
  for (std::uint32_t& word : hash.words) {
    // from_chars stops at the first character that is not a digit, so ending early means the text
    // is no hash.
    if (std::from_chars(digits, digits + 8, word, 16).ptr != digits + 8) return std::nullopt;
    digits += 8;
  }
  return hash;
}

// Padding each word to 8 digits keeps the length at the 32 that Parse demands.
std::string PackHash::Text() const { return fmt::format("{:08x}", fmt::join(words, "")); }

}  // namespace engine
