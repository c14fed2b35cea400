// Preloaded by the memory tests: it stands in front of the C library's allocator, as a profiler would, and counts the
// blocks that it is given to free and the aligned ones that it is asked for.
#include <atomic>
#include <cstddef>

extern "C" {
void* __libc_memalign(std::size_t alignment, std::size_t bytes);
void __libc_free(void* block);
}

namespace {
std::atomic<std::size_t> frees{0};          // read by the tests through the functions below
std::atomic<std::size_t> aligned_takes{0};  // read by the tests through the functions below
}  // namespace

extern "C" {
__attribute__((visibility("default"))) std::size_t front_allocator_frees() { return frees.load(); }
__attribute__((visibility("default"))) std::size_t front_allocator_aligned_takes() { return aligned_takes.load(); }

__attribute__((visibility("default"))) void free(void* block) {
  if (block) ++frees;
  __libc_free(block);
}

__attribute__((visibility("default"))) int posix_memalign(void** block, std::size_t alignment, std::size_t bytes) {
  ++aligned_takes;
  void* taken = __libc_memalign(alignment, bytes);
  if (!taken) return 12;  // ENOMEM
  *block = taken;
  return 0;
}
}
