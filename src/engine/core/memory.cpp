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

#if ENGINE_ALIGNED_BLOCKS_IN_LARGE_ROOMS
#if __has_include(<valgrind/valgrind.h>)
#include <valgrind/valgrind.h>
#endif
#endif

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

/// Whether large rooms are made: only where the C library's own allocator serves the program (see below).
bool RoomsServed();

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
  if (bytes >= kLargePage && RoomsServed()) {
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
bool MakesLargeRooms() { return RoomsServed(); }

}  // namespace memory
}  // namespace engine

#if !ENGINE_ALIGNED_BLOCKS_IN_LARGE_ROOMS
// The sanitizers put their own allocator in front, which must see every block to watch it.
namespace engine {
namespace {
bool RoomsServed() { return false; }
}  // namespace
}  // namespace engine
#else
// The program's own aligned allocation, which the software driver's textures come from: it takes each with
// `posix_memalign` and clears it, and the fresh pages that clearing touches were most of what a scene's load cost.
// An aligned block of a large page or more is a large room; every other block goes to the next definition of the
// same function in the order that the dynamic linker looks them up in (`RTLD_NEXT`), which is the C library's, or that
// of whatever stands in front of it: a preloaded profiler, a checker, another allocator. The executable's definitions
// take the place of the C library's for every library that it loads.
//
// Where anything but the C library's own allocator stands in front, no large room is made at all, so that the tool
// or the other allocator sees every block, and `free` and `realloc` only pass blocks on. Under valgrind too: it keeps
// the C library's functions' addresses and runs its own at them, so it is asked (`RUNNING_ON_VALGRIND`) where its
// header is there to ask with.

namespace {

using Free = void (*)(void*);
using Realloc = void* (*)(void*, std::size_t);
using PosixMemalign = int (*)(void**, std::size_t, std::size_t);
using AlignedAlloc = void* (*)(std::size_t, std::size_t);
using UsableSize = std::size_t (*)(void*);

/// The next definitions, found once. Every thread that comes to them before they are known finds them itself (all find
/// the same) rather than wait for another, which may itself be waiting for this one's lock in the dynamic linker.
struct NextAllocator {
  std::atomic<bool> known{false};
  std::atomic<bool> rooms{false};
  std::atomic<Free> free{nullptr};
  std::atomic<Realloc> realloc{nullptr};
  std::atomic<PosixMemalign> posix_memalign{nullptr};
  std::atomic<AlignedAlloc> aligned_alloc{nullptr};
  std::atomic<AlignedAlloc> memalign{nullptr};
  std::atomic<UsableSize> malloc_usable_size{nullptr};
};
constinit NextAllocator next;  // allow(static): the program's one allocator; shared by all threads, from the first call
/// The threads looking them up just now: the dynamic linker's own allocations within a lookup must not start another.
/// Not a thread-local flag: the linker that the build uses lays a program's thread-local data out wrongly where it
/// has no other, and the loader then refuses the program. More threads at once than this wait for nothing: they
/// find nothing either, as within a lookup, until one has finished.
constexpr std::size_t kFinders = 16;
constinit std::atomic<pthread_t> finders[kFinders] = {};  // allow(static): shared by all threads, from the first call

bool IsFinding(pthread_t self) {
  for (const std::atomic<pthread_t>& finder : finders) {
    if (finder.load(std::memory_order_relaxed) == self) return true;
  }
  return false;
}

/// A place among the finders for `self`, or null where all are taken.
std::atomic<pthread_t>* StartFinding(pthread_t self) {
  for (std::atomic<pthread_t>& finder : finders) {
    pthread_t none{};
    if (finder.compare_exchange_strong(none, self, std::memory_order_relaxed)) return &finder;
  }
  return nullptr;
}

/// Whether `function` is the C library's own.
bool InTheCLibrary(void* function) {
  Dl_info library{}, info{};
  void* probe = dlsym(RTLD_NEXT, "gnu_get_libc_version");
  return probe && function && dladdr(probe, &library) && dladdr(function, &info) && info.dli_fbase == library.dli_fbase;
}

/// The next definition of `name`. The libraries that the program loads ask for the C library's functions by version,
/// and a checker may define only those versions and not the default ones that a plain `dlsym` finds (the C library's
/// own debugging allocator does so); so where the plain lookup finds the C library's and a lookup of the version that
/// the C library first gave the name under finds another's, that other one stands in front.
void* FindNext(const char* name) {
  void* plain = dlsym(RTLD_NEXT, name);
#if defined(__x86_64__)
  const char* first = std::strcmp(name, "aligned_alloc") == 0 ? "GLIBC_2.16" : "GLIBC_2.2.5";
#elif defined(__aarch64__)
  const char* first = "GLIBC_2.17";
#else
  const char* first = nullptr;
#endif
  if (first) {
    void* versioned = dlvsym(RTLD_NEXT, name, first);
    if (versioned && versioned != plain && InTheCLibrary(plain) && !InTheCLibrary(versioned)) return versioned;
  }
  return plain;
}

template <class Function>
Function Find(const char* name) {
  void* found = FindNext(name);
  if (!found) abort();  // no C library lacks them
  return reinterpret_cast<Function>(found);
}

/// Whether the C library's allocator serves the program: its own functions are the next ones, and its `malloc` and
/// `calloc` the ones that all call. Asked of the dynamic linker by `dlsym` and `dladdr` alone, which take no block and
/// which no tool puts itself in front of (a profiler's `dlopen` may wait on its own start, which this runs within).
bool ServedByTheCLibrary() {
#if __has_include(<valgrind/valgrind.h>)
  if (RUNNING_ON_VALGRIND) return false;
#endif
  for (const char* name :
       {"malloc", "calloc", "free", "realloc", "posix_memalign", "aligned_alloc", "memalign", "malloc_usable_size"}) {
    if (!InTheCLibrary(FindNext(name))) return false;
  }
  return true;
}

/// Whether the next definitions are known; false only within their lookup on this thread, or while more threads than
/// there are places look them up.
bool Known() {
  if (next.known.load(std::memory_order_acquire)) return true;
  const pthread_t self = pthread_self();
  if (IsFinding(self)) return false;
  std::atomic<pthread_t>* const finding = StartFinding(self);
  if (!finding) return false;
  const int error = errno;
  next.free.store(Find<Free>("free"), std::memory_order_relaxed);
  next.realloc.store(Find<Realloc>("realloc"), std::memory_order_relaxed);
  next.posix_memalign.store(Find<PosixMemalign>("posix_memalign"), std::memory_order_relaxed);
  next.aligned_alloc.store(Find<AlignedAlloc>("aligned_alloc"), std::memory_order_relaxed);
  next.memalign.store(Find<AlignedAlloc>("memalign"), std::memory_order_relaxed);
  next.malloc_usable_size.store(Find<UsableSize>("malloc_usable_size"), std::memory_order_relaxed);
  next.rooms.store(ServedByTheCLibrary(), std::memory_order_relaxed);
  next.known.store(true, std::memory_order_release);
  finding->store(pthread_t{}, std::memory_order_relaxed);
  errno = error;
  return true;
}

/// Looked up before `main`, while the program has one thread; whatever frees earlier looks them up itself.
[[gnu::constructor]] void KnowTheNextAllocator() { Known(); }

bool IsAlignment(std::size_t alignment) {
  return alignment != 0 && (alignment & (alignment - 1)) == 0 && alignment % sizeof(void*) == 0;
}

// While the next definitions are looked up, this thread takes no aligned block and moves none: the dynamic linker
// asks for neither.
void* NoneMeanwhile() {
  errno = ENOMEM;
  return nullptr;
}

}  // namespace

namespace engine {
namespace {
bool RoomsServed() { return Known() && next.rooms.load(std::memory_order_relaxed); }
}  // namespace
}  // namespace engine

namespace {

/// A large room for an aligned block of a large page or more, where they are made; else null.
void* Room(std::size_t alignment, std::size_t bytes) {
  if (bytes < engine::kLargePage || alignment > engine::kLargePage || !IsAlignment(alignment)) return nullptr;
  if (!engine::RoomsServed()) return nullptr;
  const int error = errno;
  void* room = engine::TakeLargeRoom(bytes);
  errno = error;
  return room;
}

}  // namespace

extern "C" int posix_memalign(void** block, std::size_t alignment, std::size_t bytes) noexcept {
  if (void* room = Room(alignment, bytes)) {
    *block = room;
    return 0;
  }
  return Known() ? next.posix_memalign.load(std::memory_order_relaxed)(block, alignment, bytes) : ENOMEM;
}

extern "C" void* aligned_alloc(std::size_t alignment, std::size_t bytes) noexcept {
  if (void* room = Room(alignment, bytes)) return room;
  return Known() ? next.aligned_alloc.load(std::memory_order_relaxed)(alignment, bytes) : NoneMeanwhile();
}

extern "C" void* memalign(std::size_t alignment, std::size_t bytes) noexcept {
  if (void* room = Room(alignment, bytes)) return room;
  return Known() ? next.memalign.load(std::memory_order_relaxed)(alignment, bytes) : NoneMeanwhile();
}

extern "C" void free(void* block) noexcept {
  if (engine::IsLargeRoom(block)) return engine::GiveLargeRoom(block);
  // A block freed while they are looked up is left alone: when the dynamic linker frees its last error message and so
  // comes here first, the lookup frees the same message again before that first free goes on to it.
  if (Known()) next.free.load(std::memory_order_relaxed)(block);
}

extern "C" void* realloc(void* block, std::size_t bytes) noexcept {
  if (!engine::IsLargeRoom(block)) {
    if (Known()) return next.realloc.load(std::memory_order_relaxed)(block, bytes);
    return block ? NoneMeanwhile() : std::malloc(bytes);
  }
  if (bytes == 0) {
    engine::GiveLargeRoom(block);
    return nullptr;
  }
  void* moved = bytes >= engine::kLargePage ? engine::TakeLargeRoom(bytes) : nullptr;
  if (!moved) moved = std::malloc(bytes);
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
  return Known() ? next.malloc_usable_size.load(std::memory_order_relaxed)(block) : 0;
}
#endif
