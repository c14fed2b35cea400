#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/run.h"

/// What libFuzzer calls with each input.
#define NUBBA_FUZZ_INPUT(bytes)                                                       \
  static void FuzzOne(std::string_view bytes);                                        \
  extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
    FuzzOne(std::string_view(reinterpret_cast<const char*>(data), size));             \
    return 0;                                                                         \
  }                                                                                   \
  static void FuzzOne(std::string_view bytes)

/// A broken promise of the reader: reported as a crash, with the input that shows it.
inline void Expect(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", promise);
  std::abort();
}

/// A run of the game with its data in `data_dir` that prints only faults. What a reader turns down is logged, and
/// printing that for every input would slow the search.
class QuietRun {
 public:
  explicit QuietRun(const std::filesystem::path& data_dir) : run_({.data_dir = data_dir}) {
    engine::log::PrintFrom(engine::log::Severity::Fault);
  }

 private:
  engine::Run run_;
};
