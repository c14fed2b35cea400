#include "engine/core/memory.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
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

std::uintptr_t RoundUp(std::uintptr_t value, std::size_t step) { return (value + step - 1) / step * step; }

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
  if (bytes < kLargePage) {
    void* room = std::calloc(bytes, 1);
    if (!room && bytes) throw std::bad_alloc();
    return room;
  }
  // One large page more than needed, so that the room can begin on one; the rest is given back at once.
  const std::size_t length = RoundUp(bytes, kPage);
  void* mapped = mmap(nullptr, length + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t begin = RoundUp(start, kLargePage);
  if (begin > start) munmap(mapped, begin - start);
  if (const std::uintptr_t end = begin + length; end < start + length + kLargePage)
    munmap(reinterpret_cast<void*>(end), start + length + kLargePage - end);
  // Where the kernel gives no large pages, or none just then, the room is simply made of small ones.
  madvise(reinterpret_cast<void*>(begin), bytes / kLargePage * kLargePage, MADV_HUGEPAGE);
  return reinterpret_cast<void*>(begin);
}

void GiveBack(void* room, std::size_t bytes) {
  if (bytes < kLargePage) return std::free(room);
  munmap(room, RoundUp(bytes, kPage));
}

}  // namespace memory
}  // namespace engine
