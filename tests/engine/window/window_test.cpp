/*
 * Feeds raw SDL events to an offscreen window and checks what the game makes of them. Play opens
 * the window, queues the test's events and runs the loop until something quits it; the input,
 * clock and preferences are then read after the loop has ended.
 */
#include "engine/window/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/phase.h"
#include "engine/core/prefs.h"
#include "engine/input/input.h"
#include "tests/support/test_app.h"

namespace engine {
namespace {

void Push(SDL_Event event) { SDL_PushEvent(&event); }
void PushChange(Uint8 change) { Push({.window = {.type = SDL_WINDOWEVENT, .event = change}}); }

class WindowTest : public testing::Test, public Tracked {
 protected:
  /// Pushes the events, and plays until the game quits or for that many frames.
  void Play(const std::function<void()>& push_events, int frames) {
    Window window("", WindowMode::Offscreen);
    SDL_PumpEvents();
    // Opening the window may queue events of its own; they are dropped so that the loop meets just
    // the test's events.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    push_events();
    OnPhase(Phase::EndOfFrame) += {this, [frames] {
                                     // This quits only if frames really run, so a test without
                                     // frames must quit by another way.
                                     if (clock::Frame() == frames) life::Quit();
                                   }};
    window.Play(app.App());
  }

  TestApp app;
};

TEST_F(WindowTest, FingersAndKeysReachTheGameWithYUp) {
  Play(
      [] {
        Push({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.25f, .y = 0.25f}});
        Push({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_ESCAPE}}});
        Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED}});
      },
      1);
  EXPECT_TRUE(input::PointerWentDown());
  // SDL's touch coordinates are fractions from the top left: x is 0.25 * 1280 = 320, and y is (1 -
  // 0.25) * 720 = 540.
  EXPECT_EQ(input::PointerPosition(), Vec2(320, 540));
  EXPECT_TRUE(input::WentDown(Key::Back) && input::WentDown(Key::SecondaryButton));
}

TEST_F(WindowTest, NoFrameRunsWhileMinimisedAndQuittingThereLosesNothing) {
  // Each handler sets off the next stage: minimising brings the focus loss, that brings the quit
  // event, and quitting stores the level.
  life::OnBackground() += {this, [](bool) { PushChange(SDL_WINDOWEVENT_FOCUS_LOST); }};
  life::OnFocus() += {this, [](bool) { Push({.type = SDL_QUIT}); }};
  life::OnQuit() += {this, [] { Prefs::SetInt("Level", 3); }};
  Play([] { PushChange(SDL_WINDOWEVENT_MINIMIZED); }, 1);
  EXPECT_EQ(clock::Frame(), 0);
  app.Restart();
  EXPECT_EQ(Prefs::GetInt("Level"), 3);
}

}  // namespace
}  // namespace engine
