/*
 * Gives the UI tests an app with input, rendering and UI registered, a canvas to put children on,
 * and a simulated finger. A test calls Show first, looks components up with The, then drives the
 * finger, whose last point is kept between calls so that a move knows where to start. Each gesture
 * step plays frames itself, so its effects can be checked right after it.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/feed.h"
#include "engine/input/register.h"
#include "engine/render/graphics.h"
#include "engine/ui/register.h"
#include "tests/support/test_app.h"

namespace engine::ui {

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "it is " << arg.x << ", " << arg.y;
  // Only x and y count, so a 3D position can be compared as well; its z is dropped.
  return glm::distance(Vec2(arg), Vec2(x, y)) < 0.01f;
}

class UiTest : public testing::Test {
 protected:
  static void Register(Registry& registry) {
    RegisterInput(registry);
    RegisterRender(registry);
    RegisterUi(registry);
  }

  /// Starts with a router and an overlay canvas that has this list of children.
  void Show(std::string_view children) {
    app.StartWith(fmt::format("[{{name: Canvas, with: {{ui.Canvas: , ui.Router: }}, children: {}}}]", children));
  }

  /// Active or not.
  template <class T>
  static Ref<T> The(std::string_view name) {
    Ref<T> found;
    scenes::Active().Top().Search(Among::All, [&](Object& object) {
      // A namesake without a T leaves this null, so it does not pass for a match. With no match at
      // all the result is null.
      if (object.Name() == name) found = object.Get<T>();
      return bool{found};
    });
    return found;
  }

  // Points count from the middle of the screen, as in a canvas.
  static Vec2 Pixel(Vec2 point) { return point + Vec2{640, 360}; }

  void Press(Vec2 point) {
    input::feed::FingerDown(Pixel(finger_ = point));
    app.Frames();
  }

  void MoveTo(Vec2 point, int frames = 10) {
    for (int frame = 1; frame <= frames; ++frame) {
      // Steps start from the unchanged finger_, so they are even: 10 frames over 100 units move 10
      // at a time.
      input::feed::FingerMove(Pixel(Mix(finger_, point, static_cast<float>(frame) / static_cast<float>(frames))));
      app.Frames();
    }
    finger_ = point;
  }

  void Release() {
    input::feed::FingerUp();
    app.Frames();
  }

  void Tap(Vec2 point) {
    Press(point);
    Release();
  }

  TestApp app{Register};

 private:
  Vec2 finger_;
};

}  // namespace engine::ui
