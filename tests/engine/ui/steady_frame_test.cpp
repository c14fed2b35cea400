#include <cstdlib>
#include <new>

#include "engine/window/offscreen.h"
#include "tests/engine/ui/ui_test.h"

namespace {

thread_local int allocations = 0;

}  // namespace

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++allocations;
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
