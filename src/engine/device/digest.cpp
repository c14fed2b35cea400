/*
 * Makes names out of bytes or out of chance: a digest by OpenSSL, and a random identifier from two
 * 64-bit draws.
 */
#include "engine/device/digest.h"

#include <array>
#include <cstdint>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "engine/core/chance.h"

namespace engine {

std::string Md5(std::string_view bytes) {
  std::array<unsigned char, 16> digest;
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw std::runtime_error("this system's OpenSSL offers no MD5");
  }
  // The width of two keeps leading zeros, so a byte of 10 gives "0a" and the length is always 32.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string NewGuid() {
  // Separate statements fix the order of the draws, so the same dice give the same identifier.
  const std::uint64_t high = chance::TheDice().Bits();
  const std::uint64_t low = chance::TheDice().Bits();
  // The fixed bits mark it as a random one.
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xfff,
                     (low >> 48 & 0x3fff) | 0x8000, low & 0xffff'ffff'ffff);
}

}  // namespace engine
