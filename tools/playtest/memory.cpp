#include "tools/playtest/memory.h"

#include <fstream>
#include <string>

namespace playtest {
namespace {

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

}  // namespace playtest
