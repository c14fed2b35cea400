#include "tools/playtest/memory.h"

#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <string>

#include "engine/core/memory.h"

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's runtime answers this; not every compiler ships its header.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace playtest {
namespace {

constexpr float kMiB = 1024 * 1024;

float StatusInMiB(std::string_view key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(key)) return std::stof(line.substr(key.size())) / 1024;
  }
  return 0;
}

}  // namespace

float MemoryNow() { return StatusInMiB("VmRSS:"); }
float PeakMemory() { return StatusInMiB("VmHWM:"); }

float HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  // The address sanitizer's allocator holds freed blocks back a while, and counts them apart.
  const std::size_t heap = __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = mallinfo2();
  const std::size_t heap = info.uordblks + info.hblkhd;
#endif
  // The allocator's figures leave out the large rooms, which hold the driver's textures where they are made.
  return static_cast<float>(heap + engine::memory::HeldInLargeRooms()) / kMiB;
}

float SteadyRise(std::span<const float> samples) {
  constexpr std::size_t kFewest = 8;
  if (samples.size() < kFewest) return 0;
  const std::size_t quarter = samples.size() / 4;
  const float second = std::ranges::min(samples.subspan(quarter, quarter));
  const float third = std::ranges::min(samples.subspan(2 * quarter, quarter));
  const float last = std::ranges::min(samples.last(quarter));
  return std::max(std::min(third - second, last - third), 0.f);
}

}  // namespace playtest
