#pragma once

#include <cstddef>
#include <span>
#include <type_traits>
#include <utility>

// Where the program's aligned blocks of a large page and more are large rooms (see `memory.cpp`): with the GNU C
// library, and not under the sanitizers, which keep every block themselves to watch it.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__) && \
    !defined(__SANITIZE_HWADDRESS__)
#if defined(__has_feature)
#if !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer) && !__has_feature(memory_sanitizer) && \
    !__has_feature(hwaddress_sanitizer)
#define ENGINE_ALIGNED_BLOCKS_IN_LARGE_ROOMS 1
#endif
#else
#define ENGINE_ALIGNED_BLOCKS_IN_LARGE_ROOMS 1
#endif
#endif
#ifndef ENGINE_ALIGNED_BLOCKS_IN_LARGE_ROOMS
#define ENGINE_ALIGNED_BLOCKS_IN_LARGE_ROOMS 0
#endif

namespace engine {

/// Call first in `main`, before any other thread starts: the one place where the C library's allocator is set up
/// for the game. All threads share one arena, so that a block freed after one page was decoded serves the next,
/// whichever thread decodes it; and blocks of 512 KiB and more come from the system and go back to it when freed,
/// so that the pages of scenes long gone do not stay in memory; while up to 4 MiB that are free at the top of the heap
/// stay there, so that what each frame takes and frees again is not handed back to the system every frame.
void TuneAllocator();

namespace memory {

/// Room for `bytes`, all zero. Room of a large page or more is a large room: it comes straight from the system,
/// starts on a large page, and is backed by large pages as far as it fills them whole, so that filling it costs one
/// page fault for each 2 MiB instead of one for each 4 KiB. Throws `std::bad_alloc` where there is none.
void* TakeRoom(std::size_t bytes);
/// Room that `TakeRoom` gave.
void GiveBack(void* room);
/// Bytes that large rooms hold now, those that the software driver's textures take included: the C library's own
/// figures of its heap do not count them.
std::size_t HeldInLargeRooms();
/// Whether large rooms are made: where the build makes them, and only while the C library's own allocator serves the
/// program, not a profiler, checker or other allocator put in front of it, which then sees every block.
bool MakesLargeRooms();

}  // namespace memory

/// `count` values, zero at first, in room of their own: for large blocks that are filled once and soon let go, such
/// as the texels of a page being decoded. See `memory::TakeRoom`.
template <class T>
class LargeBlock {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

 public:
  LargeBlock() = default;
  explicit LargeBlock(std::size_t count)
      : values_(count ? static_cast<T*>(memory::TakeRoom(count * sizeof(T))) : nullptr), count_(count) {}
  LargeBlock(LargeBlock&& other) noexcept
      : values_(std::exchange(other.values_, nullptr)), count_(std::exchange(other.count_, 0)) {}
  LargeBlock& operator=(LargeBlock other) noexcept {
    std::swap(values_, other.values_);
    std::swap(count_, other.count_);
    return *this;
  }
  ~LargeBlock() {
    if (values_) memory::GiveBack(values_);
  }

  T* data() { return values_; }
  const T* data() const { return values_; }
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  T* begin() { return values_; }
  T* end() { return values_ + count_; }
  const T* begin() const { return values_; }
  const T* end() const { return values_ + count_; }
  T& operator[](std::size_t at) { return values_[at]; }
  const T& operator[](std::size_t at) const { return values_[at]; }

 private:
  T* values_ = nullptr;
  std::size_t count_ = 0;
};

}  // namespace engine
