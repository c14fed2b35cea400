#pragma once

#include <span>

namespace playtest {

/// What this process holds in RAM, in MiB: now, and at the most so far.
float MemoryNow();
float PeakMemory();
/// What the program has allocated and not yet freed, in MiB. Unlike RAM, it leaves out what the allocator keeps back
/// for later, so a rise that stays is memory that the program still holds on to.
float HeapInUse();

/// How far the heap rose in each of the last two quarters of a run of like moments, the lesser of the two: a leak
/// rises in both, while what is loaded once and then kept rises in one. Each quarter counts by its least sample, and
/// the first quarter, which loads what is kept for good, only leads up to them. Zero for fewer than eight samples.
float SteadyRise(std::span<const float> samples);

}  // namespace playtest
