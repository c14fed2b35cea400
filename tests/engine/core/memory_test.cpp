#include "engine/core/memory.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;

// Room from the heap and room straight from the system, with and without a part of a large page at its end, is
// zero throughout, holds what is written to its first and last values, and keeps them as it moves.
TEST(LargeBlock, IsZeroAndWholeAtEverySize) {
  for (const std::size_t bytes : {std::size_t{8}, kLargePage - 4, kLargePage, kLargePage * 2 + 4096 + 4}) {
    LargeBlock<std::uint32_t> block(bytes / 4);
    ASSERT_EQ(block.size(), bytes / 4);
    EXPECT_TRUE(std::all_of(block.begin(), block.end(), [](std::uint32_t value) { return value == 0; })) << bytes;
    block[0] = 1;
    block[block.size() - 1] = 2;
    if (bytes >= kLargePage && memory::MakesLargeRooms()) {
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block.data()) % kLargePage, 0u) << bytes;
    }

    LargeBlock<std::uint32_t> moved = std::move(block);
    EXPECT_TRUE(block.empty());  // NOLINT(bugprone-use-after-move): a moved-from block is left empty, as this checks
    EXPECT_EQ(moved[0] + moved[moved.size() - 1], 3u);
    block = std::move(moved);
    EXPECT_EQ(block[block.size() - 1], 2u);
  }
  EXPECT_EQ(LargeBlock<std::uint32_t>(0).data(), nullptr);
}

// The C library's figures of its heap do not see large rooms, so the rooms count what they hold themselves: the
// monkey's check that the heap stays level would otherwise miss the textures and pages held in them.
TEST(LargeBlock, LargeRoomsCountWhatTheyHold) {
  const std::size_t before = memory::HeldInLargeRooms();
  {
    const LargeBlock<std::uint32_t> small(1024);
    EXPECT_EQ(memory::HeldInLargeRooms(), before);
    const LargeBlock<std::uint32_t> large((kLargePage * 2 + 4096 + 4) / 4);
    const std::size_t held = memory::MakesLargeRooms() ? kLargePage * 2 + 2 * 4096 : 0;
    EXPECT_EQ(memory::HeldInLargeRooms(), before + held);
  }
  EXPECT_EQ(memory::HeldInLargeRooms(), before);
}

bool OnLargePage(const void* block) { return reinterpret_cast<std::uintptr_t>(block) % kLargePage == 0; }

bool Holds(const void* block, std::size_t bytes, unsigned char value) {
  const auto* bytes_of = static_cast<const unsigned char*>(block);
  return std::all_of(bytes_of, bytes_of + bytes, [value](unsigned char byte) { return byte == value; });
}

// A large room is fresh from the system; the sanitizers and checkers fill a new block with a pattern of their own.
bool IsFresh(const void* block, std::size_t bytes) { return !memory::MakesLargeRooms() || Holds(block, bytes, 0); }

// Aligned blocks of a large page and more, as the software driver takes its textures, are large rooms where the build
// makes them so and the C library's allocator serves the program, and whatever serves them, every way of taking and
// giving back a block agrees on them: each is fresh, usable to its end, keeps what it holds as it is moved to another
// size, and is given back by `free`.
TEST(AlignedBlocks, LargeOnesAreRoomsThatFreeAndReallocKnow) {
  for (const std::size_t alignment : {std::size_t{16}, std::size_t{64}, std::size_t{4096}, kLargePage}) {
    for (const std::size_t bytes : {kLargePage, kLargePage * 2 + 4096 + 48, kLargePage * 9 + 571392}) {
      void* block = nullptr;
      ASSERT_EQ(posix_memalign(&block, alignment, bytes), 0);
      ASSERT_NE(block, nullptr);
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignment, 0u);
      if (memory::MakesLargeRooms()) {
        EXPECT_TRUE(OnLargePage(block)) << alignment << " " << bytes;
      }
      EXPECT_TRUE(IsFresh(block, bytes)) << bytes;
      EXPECT_GE(malloc_usable_size(block), bytes);
      std::memset(block, 7, bytes);

      block = realloc(block, bytes * 2);
      ASSERT_NE(block, nullptr);
      EXPECT_TRUE(Holds(block, bytes, 7)) << "grown, " << bytes;
      std::memset(static_cast<char*>(block) + bytes, 7, bytes);
      block = realloc(block, 1000);  // a block of the heap now
      ASSERT_NE(block, nullptr);
      EXPECT_TRUE(Holds(block, 1000, 7)) << "shrunk, " << bytes;
      EXPECT_GE(malloc_usable_size(block), 1000u);
      free(block);
    }
  }

  // Other ways to ask for one; a room's slot serves again once given back, at another size.
  void* by_aligned_alloc = aligned_alloc(64, kLargePage * 3);
  void* by_memalign = memalign(64, kLargePage * 3);
  ASSERT_NE(by_aligned_alloc, nullptr);
  ASSERT_NE(by_memalign, nullptr);
  EXPECT_TRUE(IsFresh(by_aligned_alloc, kLargePage * 3));
  EXPECT_TRUE(IsFresh(by_memalign, kLargePage * 3));
  free(by_aligned_alloc);
  void* again = aligned_alloc(64, kLargePage * 2);
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(IsFresh(again, kLargePage * 2)) << "a room given back comes again zero";
  free(again);
  free(by_memalign);
  EXPECT_EQ(realloc(aligned_alloc(64, kLargePage), 0), nullptr);

  // The C library's own blocks are untouched by it: small aligned ones, odd alignments, and alignments beyond one.
  void* small = nullptr;
  ASSERT_EQ(posix_memalign(&small, 64, kLargePage - 4096), 0);
  void* wide = nullptr;
  ASSERT_EQ(posix_memalign(&wide, kLargePage * 2, kLargePage), 0);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(wide) % (kLargePage * 2), 0u);
  if (ENGINE_ALIGNED_BLOCKS_IN_LARGE_ROOMS) {  // the sanitizers stop the program at an alignment that is none
    void* odd = nullptr;
    EXPECT_EQ(posix_memalign(&odd, 24, kLargePage), EINVAL);
  }
  free(small);
  free(wide);
}

// Where another allocator stands in front of the C library's, as a preloaded profiler or checker does, it is given
// every block: none is made a large room, and what the program frees, and the aligned blocks that it asks for, reach
// it. The test runs itself again with that allocator preloaded, and the run behind it checks.
TEST(AlignedBlocks, AnAllocatorInFrontIsGivenEveryBlock) {
  using Count = std::size_t (*)();
  const auto frees = reinterpret_cast<Count>(dlsym(RTLD_DEFAULT, "front_allocator_frees"));
  const auto aligned_takes = reinterpret_cast<Count>(dlsym(RTLD_DEFAULT, "front_allocator_aligned_takes"));
  if (frees && aligned_takes) {
    EXPECT_FALSE(memory::MakesLargeRooms());
    const std::size_t freed = frees();
    const std::size_t taken = aligned_takes();
    void* block = nullptr;
    ASSERT_EQ(posix_memalign(&block, 64, kLargePage * 3), 0);
    EXPECT_EQ(aligned_takes(), taken + 1) << "a large aligned block is the allocator's in front";
    std::memset(block, 1, kLargePage * 3);
    block = realloc(block, kLargePage * 4);
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(Holds(block, kLargePage * 3, 1));
    free(block);
    void* volatile small = std::malloc(100);  // volatile, so that the pair is not taken out as having no effect
    free(small);
    const std::size_t held = memory::HeldInLargeRooms();
    const LargeBlock<std::uint32_t> pages(kLargePage);
    EXPECT_EQ(memory::HeldInLargeRooms(), held) << "decoded pages are the allocator's in front too";
    EXPECT_GE(frees(), freed + 2) << "what the program frees reaches the allocator in front";
    return;
  }
  // The run behind it never starts another, even where the allocator failed to load into it.
  ASSERT_EQ(std::getenv("ENGINE_BEHIND_FRONT_ALLOCATOR"), nullptr) << "the allocator in front did not load";
  if (!ENGINE_ALIGNED_BLOCKS_IN_LARGE_ROOMS) GTEST_SKIP() << "the sanitizers must come first themselves";

  const std::string preload = std::string("LD_PRELOAD=") + ENGINE_FRONT_ALLOCATOR;
  std::vector<char*> environment;
  for (char** variable = environ; *variable; ++variable) environment.push_back(*variable);
  environment.push_back(const_cast<char*>(preload.c_str()));
  char behind[] = "ENGINE_BEHIND_FRONT_ALLOCATOR=1";
  environment.push_back(behind);
  environment.push_back(nullptr);
  char self[4096] = {};  // the program's own file, which a checker running it may also give
  ASSERT_GT(readlink("/proc/self/exe", self, sizeof(self) - 1), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    char filter[] = "--gtest_filter=AlignedBlocks.AnAllocatorInFrontIsGivenEveryBlock";
    char brief[] = "--gtest_brief=1";
    char* arguments[] = {self, filter, brief, nullptr};
    execve(self, arguments, environment.data());
    _exit(127);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the run behind the allocator in front, status " << status;
}

// Rooms taken on some threads and given back on others, while yet others take and give their own: no two rooms ever
// overlap (each holds the mark of the thread that filled it until it is given back), and none is lost.
TEST(AlignedBlocks, RoomsPassBetweenThreads) {
  constexpr int kThreads = 6;
  constexpr int kRounds = 60;
  std::mutex lock;
  std::vector<std::pair<void*, std::size_t>> handed;
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int thread = 0; thread < kThreads; ++thread) {
    threads.emplace_back([&, thread] {
      const auto mark = static_cast<unsigned char>(thread + 1);
      for (int round = 0; round < kRounds; ++round) {
        const std::size_t bytes = kLargePage * (1 + (round + thread) % 4) + 4096 * (round % 3);
        void* block = nullptr;
        if (posix_memalign(&block, 64, bytes) != 0) {
          ++wrong;
          continue;
        }
        if (!IsFresh(block, bytes)) ++wrong;
        std::memset(block, mark, bytes);
        std::pair<void*, std::size_t> theirs{nullptr, 0};
        {
          const std::lock_guard<std::mutex> guard(lock);
          handed.emplace_back(block, bytes);
          if (handed.size() > 8) {
            theirs = handed.front();
            handed.erase(handed.begin());
          }
        }
        if (theirs.first) {
          const auto* first = static_cast<const unsigned char*>(theirs.first);
          if (!Holds(theirs.first, theirs.second, first[0])) ++wrong;
          if (round % 2) {
            free(theirs.first);
          } else {
            free(realloc(theirs.first, theirs.second + kLargePage));
          }
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(wrong.load(), 0);
  for (const auto& [block, bytes] : handed) {
    EXPECT_TRUE(Holds(block, bytes, static_cast<const unsigned char*>(block)[0]));
    free(block);
  }
}

// A child forked while other threads take and give rooms finds the rooms it inherited whole, and takes and gives its
// own. (The rooms' lock is left to the child free; a fork that falls while another thread holds it is rare here.)
TEST(AlignedBlocks, AForkedChildTakesRoom) {
  std::atomic<bool> done{false};
  std::vector<std::thread> busy;
  for (int thread = 0; thread < 4; ++thread) {
    busy.emplace_back([&done, thread] {
      std::atomic<void*> block;  // left untouched, so that the lock is held as much of the time as can be
      while (!done) {
        block = aligned_alloc(64, kLargePage * static_cast<std::size_t>(1 + thread));
        free(block.load());
      }
    });
  }
  void* inherited = aligned_alloc(64, kLargePage * 3);
  ASSERT_NE(inherited, nullptr);
  std::memset(inherited, 5, kLargePage * 3);
  for (int child = 0; child < 50; ++child) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      alarm(10);  // a lock left held would hang it
      void* block = aligned_alloc(64, kLargePage * 2);
      const bool whole = block && IsFresh(block, kLargePage * 2) && Holds(inherited, kLargePage * 3, 5);
      free(block);
      free(inherited);
      _exit(whole ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child " << child << ", status " << status;
  }
  done = true;
  for (std::thread& thread : busy) thread.join();
  EXPECT_TRUE(Holds(inherited, kLargePage * 3, 5)) << "the children's writes and frees stay their own";
  free(inherited);
}

}  // namespace
}  // namespace engine
