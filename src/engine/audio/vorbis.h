#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace engine::vorbis {

/// Says what is wrong with the bytes, but not whose they are.
class Damaged : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

struct Format {
  int channels = 0;  ///< 1 or 2
  int rate = 0;      ///< samples a second
  int samples = 0;   ///< in each channel
};

/// Checks every page against its checksum, but decodes nothing.
Format ReadFormat(std::string_view ogg);
/// Channels are interleaved.
std::vector<std::int16_t> Decode(std::string_view ogg);

}  // namespace engine::vorbis
