#include <pthread.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/window/offscreen.h"
#include "tests/engine/ui/ui_test.h"

namespace {

// Only the test's own thread counts, not the drawing driver's. Not a thread-local counter: the linker that the build
// uses lays a program's lone thread-local data out so that the loader may refuse the program.
std::atomic<pthread_t> counted{};
std::atomic<int> allocations{0};

}  // namespace

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (pthread_equal(pthread_self(), counted.load(std::memory_order_relaxed))) ++allocations;
  return std::malloc(size ? size : 1);
}

void* operator new(std::size_t size) {
  if (void* memory = operator new(size, std::nothrow)) return memory;
  throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace engine::ui {
namespace {

TEST_F(UiTest, ASteadyFrameAllocatesNothing) {
  Show(R"([{with: {ui.Rect: {size: 400}, ui.Image: , ui.Mask: , ui.ScrollView: {content: ./List}}, children: [
             {name: List, with: {ui.Rect: {size: 900}, ui.Column: , ui.Group: }, children: [
               {with: {ui.Image: {fill: Clockwise, amount: 0.3}, ui.Button: }},
               {with: {ui.Text: {best_fit: true}, ui.InputField: {label: ., value: "12345678901234567", masked: true}}},
               {with: {ui.Polyline: {points: [[0, 0], [9, 9]]}}}]}]}])");
  counted = pthread_self();
  const auto allocations_in_a_frame = [&] {
    const int before = allocations;
    app.Frames();
    offscreen::Draw();
    return allocations - before;
  };
  EXPECT_GT(allocations_in_a_frame(), 0);
  allocations_in_a_frame();
  EXPECT_EQ(allocations_in_a_frame(), 0);
}

}  // namespace
}  // namespace engine::ui
