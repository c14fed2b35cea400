#pragma once

#include <span>

namespace playtest {

/// What this process holds in RAM, in MiB: now, and at the most so far.
float MemoryNow();
float PeakMemory();
/// What the program has allocated and not yet freed, in MiB. Unlike RAM, it leaves out what the allocator keeps back
/// for later, so a rise that stays is memory that the program still holds on to.
float HeapInUse();

/// How far the heap stayed up at the end of a run of like moments: the least of the last quarter of the samples above
/// the least of the second, once the first quarter has loaded what is kept for good. Zero for fewer than eight.
float LastingRise(std::span<const float> samples);

}  // namespace playtest
