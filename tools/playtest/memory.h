#pragma once

namespace playtest {

/// What this process holds in RAM, in MiB: now, and at the most so far.
float MemoryNow();
float PeakMemory();

}  // namespace playtest
