#pragma once

#include <cstdint>

namespace benchmarks {

/// How often `new` has been called so far, by any thread.
std::int64_t Allocations();

}  // namespace benchmarks
