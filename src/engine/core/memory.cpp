#include "engine/core/memory.h"

#include <dlfcn.h>
#include <malloc.h>
#include <pthread.h>
#include <sys/mman.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace engine {
namespace {

constexpr int kSmallestBlockGivenBack = 512 * 1024;
/// Drawing in software, the driver sorts each frame's triangles into blocks of 64 KiB that it frees once the frame is
/// drawn, about 3 MiB of them at 1280x720. With the C library's own limit of 128 KiB free at the top of the heap,
/// the heap gave them back to the system after each frame and took them again in the next, a page fault for every
/// 4 KiB: nearly all of a whole run's page faults.
constexpr int kFreeKeptAtTheTop = 4 << 20;
/// Of the kernel's transparent large pages on x86-64 and on ARM with pages of 4 KiB.
constexpr std::size_t kLargePage = std::size_t{2} << 20;
constexpr std::size_t kPage = 4096;
/// Addresses only: 4096 rooms' first large pages, of which a run's busiest moment holds about a hundred; where
/// addresses have 32 bits, 256 of them (512 MiB), which still fits.
constexpr std::size_t kSlots = sizeof(void*) >= 8 ? 4096 : 256;
constexpr std::size_t kStretch = kSlots * kLargePage;

std::uintptr_t RoundUp(std::uintptr_t value, std::size_t step) { return (value + step - 1) / step * step; }

/// Large rooms lie in one stretch of addresses, reserved whole at the first and never given back, so that a pointer
/// is known for one of them by its address alone. Each room begins at a slot, a large page of the stretch, and only
/// what it holds is mapped; the rest of the stretch stays reserved and costs no memory. Constant-initialised and
/// never destroyed, so that it serves from the program's first allocation to its last, whichever thread asks.
struct LargeRooms {
  std::atomic<std::uintptr_t> begin{0};
  pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
  bool cannot_reserve = false;
  std::uint64_t taken[kSlots / 64] = {};
  /// A room's length in pages, at its first slot; 0 once it is given back.
  std::uint32_t pages[kSlots] = {};
  /// What the rooms given and not yet given back hold, for the heap's figures.
  std::atomic<std::size_t> held{0};
};
constinit LargeRooms rooms;  // allow(static): the one allocator of large rooms, shared by all threads and all runs

bool IsTaken(std::size_t slot) { return (rooms.taken[slot / 64] >> (slot % 64)) & 1; }

void Mark(std::size_t first, std::size_t slots, bool taken) {
  for (std::size_t slot = first; slot < first + slots; ++slot) {
    const std::uint64_t bit = std::uint64_t{1} << (slot % 64);
    rooms.taken[slot / 64] = taken ? rooms.taken[slot / 64] | bit : rooms.taken[slot / 64] & ~bit;
  }
}

std::size_t SlotOf(const void* room) {
  return (reinterpret_cast<std::uintptr_t>(room) - rooms.begin.load(std::memory_order_relaxed)) / kLargePage;
}

/// The stretch, reserved at the first call; 0 where the system gave none.
std::uintptr_t Stretch() {
  if (const std::uintptr_t begin = rooms.begin.load(std::memory_order_acquire)) return begin;
  pthread_mutex_lock(&rooms.lock);
  std::uintptr_t begin = rooms.begin.load(std::memory_order_relaxed);
  const bool reserving = !begin && !rooms.cannot_reserve;
  if (reserving) {
    // One large page more than needed, so that the stretch can begin on one; the rest is given back at once.
    void* mapped = mmap(nullptr, kStretch + kLargePage, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (mapped == MAP_FAILED) {
      rooms.cannot_reserve = true;
    } else {
      const auto start = reinterpret_cast<std::uintptr_t>(mapped);
      begin = RoundUp(start, kLargePage);
      if (begin > start) munmap(mapped, begin - start);
      if (begin < start + kLargePage) munmap(reinterpret_cast<void*>(begin + kStretch), start + kLargePage - begin);
      rooms.begin.store(begin, std::memory_order_release);
    }
  }
  pthread_mutex_unlock(&rooms.lock);
  // A child forked while another thread held the lock would find it held for good.
  if (reserving && begin) {
    pthread_atfork([] { pthread_mutex_lock(&rooms.lock); }, [] { pthread_mutex_unlock(&rooms.lock); },
                   [] { pthread_mutex_unlock(&rooms.lock); });
  }
  return begin;
}

bool IsLargeRoom(const void* pointer) {
  const std::uintptr_t begin = rooms.begin.load(std::memory_order_acquire);
  return begin != 0 && reinterpret_cast<std::uintptr_t>(pointer) - begin < kStretch;
}

/// Room of `bytes`, all zero and starting on a large page, or null where the stretch has none.
void* TakeLargeRoom(std::size_t bytes) {
  const std::uintptr_t begin = Stretch();
  if (!begin) return nullptr;
  const std::size_t length = RoundUp(bytes, kPage);
  const std::size_t slots = RoundUp(length, kLargePage) / kLargePage;
  std::size_t first = kSlots;
  pthread_mutex_lock(&rooms.lock);
  for (std::size_t slot = 0, untaken = 0; slot < kSlots && first == kSlots; ++slot) {
    untaken = IsTaken(slot) ? 0 : untaken + 1;
    if (untaken == slots) first = slot + 1 - slots;
  }
  if (first < kSlots) {
    Mark(first, slots, true);
    rooms.pages[first] = static_cast<std::uint32_t>(length / kPage);
    rooms.held.fetch_add(length, std::memory_order_relaxed);
  }
  pthread_mutex_unlock(&rooms.lock);
  if (first == kSlots) return nullptr;

  void* room = reinterpret_cast<void*>(begin + first * kLargePage);
  if (mmap(room, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) == MAP_FAILED) {
    pthread_mutex_lock(&rooms.lock);
    rooms.pages[first] = 0;
    rooms.held.fetch_sub(length, std::memory_order_relaxed);
    Mark(first, slots, false);
    pthread_mutex_unlock(&rooms.lock);
    return nullptr;
  }
  // Where the kernel gives no large pages, or none just then, the room is simply made of small ones. The part of a
  // large page at its end is left to small pages, so that a room takes no more memory than it holds.
  madvise(room, bytes / kLargePage * kLargePage, MADV_HUGEPAGE);
  return room;
}

/// What may be used of a room that `TakeLargeRoom` gave.
[[maybe_unused]] std::size_t LargeRoomSize(const void* room) { return std::size_t{rooms.pages[SlotOf(room)]} * kPage; }

void GiveLargeRoom(void* room) {
  // As the C library does with a pointer that it never gave, or gave back already.
  if (reinterpret_cast<std::uintptr_t>(room) % kLargePage != 0) abort();
  const int error = errno;
  const std::size_t first = SlotOf(room);
  pthread_mutex_lock(&rooms.lock);
  const std::size_t length = std::size_t{rooms.pages[first]} * kPage;
  rooms.pages[first] = 0;
  rooms.held.fetch_sub(length, std::memory_order_relaxed);
  pthread_mutex_unlock(&rooms.lock);
  if (length == 0) abort();
  // Mapped again without access, the room's memory goes back to the system at once, and a use after this faults.
  if (mmap(room, length, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED | MAP_NORESERVE, -1, 0) == MAP_FAILED)
    madvise(room, length, MADV_DONTNEED);
  pthread_mutex_lock(&rooms.lock);
  Mark(first, RoundUp(length, kLargePage) / kLargePage, false);
  pthread_mutex_unlock(&rooms.lock);
  errno = error;
}

}  // namespace

void TuneAllocator() {
  // Left to itself, the C library raises this limit as large blocks are freed, and then keeps the memory of the
  // pages of scenes long gone.
  mallopt(M_MMAP_THRESHOLD, kSmallestBlockGivenBack);
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_TRIM_THRESHOLD, kFreeKeptAtTheTop);
}

namespace memory {

void* TakeRoom(std::size_t bytes) {
  if (bytes >= kLargePage) {
    if (void* room = TakeLargeRoom(bytes)) return room;
  }
  void* room = std::calloc(bytes, 1);
  if (!room && bytes) throw std::bad_alloc();
  return room;
}

void GiveBack(void* room) {
  if (IsLargeRoom(room)) return GiveLargeRoom(room);
  std::free(room);
}

std::size_t HeldInLargeRooms() { return rooms.held.load(std::memory_order_relaxed); }

}  // namespace memory
}  // namespace engine

#if ENGINE_ALIGNED_BLOCKS_IN_LARGE_ROOMS
// The program's own aligned allocation, which the software driver's textures come from: it takes each with
// `posix_memalign` and clears it, and the fresh pages that clearing touches were most of what a scene's load cost.
// An aligned block of a large page or more is a large room; everything else, and every block that is not a large
// room, is the C library's (or that of an allocator put in its place, which take the same names). The executable's
// definitions take the place of the C library's for every library that it loads.

extern "C" {
void* __libc_malloc(std::size_t bytes);
void* __libc_memalign(std::size_t alignment, std::size_t bytes);
void* __libc_realloc(void* block, std::size_t bytes);
void __libc_free(void* block);
}

namespace {

bool IsAlignment(std::size_t alignment) {
  return alignment != 0 && (alignment & (alignment - 1)) == 0 && alignment % sizeof(void*) == 0;
}

void* Aligned(std::size_t alignment, std::size_t bytes) {
  if (bytes >= engine::kLargePage && alignment <= engine::kLargePage && IsAlignment(alignment)) {
    if (void* room = engine::TakeLargeRoom(bytes)) return room;
  }
  return __libc_memalign(alignment, bytes);
}

}  // namespace

extern "C" int posix_memalign(void** block, std::size_t alignment, std::size_t bytes) noexcept {
  if (!IsAlignment(alignment)) return EINVAL;
  const int error = errno;
  void* taken = Aligned(alignment, bytes);
  if (!taken) return ENOMEM;
  errno = error;
  *block = taken;
  return 0;
}

extern "C" void* aligned_alloc(std::size_t alignment, std::size_t bytes) noexcept { return Aligned(alignment, bytes); }

extern "C" void* memalign(std::size_t alignment, std::size_t bytes) noexcept { return Aligned(alignment, bytes); }

extern "C" void free(void* block) noexcept {
  if (engine::IsLargeRoom(block)) return engine::GiveLargeRoom(block);
  __libc_free(block);
}

extern "C" void* realloc(void* block, std::size_t bytes) noexcept {
  if (!engine::IsLargeRoom(block)) return __libc_realloc(block, bytes);
  if (bytes == 0) {
    engine::GiveLargeRoom(block);
    return nullptr;
  }
  void* moved = bytes >= engine::kLargePage ? engine::TakeLargeRoom(bytes) : nullptr;
  if (!moved) moved = __libc_malloc(bytes);
  if (!moved) return nullptr;
  const std::size_t kept = engine::LargeRoomSize(block);
  std::memcpy(moved, block, bytes < kept ? bytes : kept);
  engine::GiveLargeRoom(block);
  return moved;
}

extern "C" void* reallocarray(void* block, std::size_t count, std::size_t size) noexcept {
  std::size_t bytes = 0;
  if (__builtin_mul_overflow(count, size, &bytes)) {
    errno = ENOMEM;
    return nullptr;
  }
  return realloc(block, bytes);
}

extern "C" std::size_t malloc_usable_size(void* block) noexcept {
  if (engine::IsLargeRoom(block)) return engine::LargeRoomSize(block);
  using UsableSize = std::size_t (*)(void*);
  static const auto next = reinterpret_cast<UsableSize>(dlsym(RTLD_NEXT, "malloc_usable_size"));
  return next ? next(block) : 0;
}
#endif
