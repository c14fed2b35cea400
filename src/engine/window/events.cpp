/*
 * Turns SDL's events into calls on the input feed, the life events and the screen. Deliver chooses
 * a helper by the event's type and passes it the matching member of the SDL union. Mouse and
 * finger positions both go through OnScreen, so that the feed gets them in screen units with y up,
 * whatever the window's size. Nothing is remembered here between events, and a type that is not
 * listed is dropped.
 */
#include "engine/window/events.h"

#include <SDL.h>

#include "engine/core/phase.h"
#include "engine/core/screen.h"
#include "engine/input/feed.h"

namespace engine {
namespace {

namespace feed = input::feed;

// The left button is fed as a finger with this id, so that press, drag and release belong to one
// touch.
constexpr feed::FingerId kMouse = -1;

/// From fractions of the window, y down.
Vec2 OnScreen(Vec2 fraction) { return Vec2{fraction.x, 1 - fraction.y} * Vec2(screen::Size()); }

Vec2 MouseOnScreen(Pixels at, SDL_Window& window) {
  Pixels size;
  SDL_GetWindowSize(&window, &size.x, &size.y);
  // The half aims at the middle of the pixel. In a window 200 high, y = 0 gives 0.5 / 200 =
  // 0.0025, which OnScreen turns into 0.9975 of the screen's height. Mouse positions are in window
  // units, so they are divided by the window's size and not by the drawable's, which can be
  // larger.
  return OnScreen((Vec2(at) + 0.5f) / Vec2(size));
}

std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Back;
    case SDLK_HOME:
    case SDLK_AC_HOME:
      return Key::Home;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_SPACE:
      return Key::Space;
    default:
      return std::nullopt;
  }
}

void SetKey(Key key, Uint8 state) { state == SDL_PRESSED ? feed::KeyDown(key) : feed::KeyUp(key); }

void DeliverButton(const SDL_MouseButtonEvent& event, SDL_Window& window) {
  if (event.button == SDL_BUTTON_RIGHT) SetKey(Key::SecondaryButton, event.state);
  if (event.button != SDL_BUTTON_LEFT) return;
  if (event.state == SDL_PRESSED) {
    feed::FingerDown(MouseOnScreen({event.x, event.y}, window), kMouse);
  } else {
    feed::FingerUp(kMouse);
  }
}

void DeliverMotion(const SDL_MouseMotionEvent& event, SDL_Window& window) {
  const Vec2 position = MouseOnScreen({event.x, event.y}, window);
  // In a motion event the state is a mask of the buttons held, not the pressed or released of a
  // button event.
  if (event.state & SDL_BUTTON_LMASK) {
    feed::FingerMove(position, kMouse);
  } else {
    feed::Hover(position);
  }
}

void DeliverFinger(const SDL_TouchFingerEvent& event) {
  // A touchpad's fingers are not on the picture; it moves the mouse instead.
  if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
  const Vec2 position = OnScreen({event.x, event.y});
  if (event.type == SDL_FINGERDOWN) return feed::FingerDown(position, event.fingerId);
  // A finger may lift at a new place, so it is moved there before it goes up.
  feed::FingerMove(position, event.fingerId);
  if (event.type == SDL_FINGERUP) feed::FingerUp(event.fingerId);
}

void DeliverChange(const SDL_WindowEvent& event, SDL_Window& window) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return FitScreenTo(window);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return life::SetFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return life::SetFocus(false);
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      return life::SetBackground(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return life::SetBackground(false);
    default:
      return;
  }
}

}  // namespace

void Deliver(const SDL_Event& event, SDL_Window& window) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return DeliverButton(event.button, window);
    case SDL_MOUSEMOTION:
      return DeliverMotion(event.motion, window);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return DeliverFinger(event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // SDL sends SDL_KEYDOWN again while a key is held; with the repeats left out, one press
      // gives one KeyDown.
      if (const auto key = KeyOf(event.key.keysym.sym); key && !event.key.repeat) SetKey(*key, event.key.state);
      return;
    case SDL_TEXTINPUT:
      return feed::Type(event.text.text);
    case SDL_WINDOWEVENT:
      return DeliverChange(event.window, window);
    case SDL_APP_WILLENTERBACKGROUND:
      return life::SetBackground(true);
    case SDL_APP_DIDENTERFOREGROUND:
      return life::SetBackground(false);
    case SDL_QUIT:
      return life::Quit();
    default:
      return;
  }
}

void FitScreenTo(SDL_Window& window) {
  Pixels size;
  SDL_GL_GetDrawableSize(&window, &size.x, &size.y);
  screen::Resize(size);
}

}  // namespace engine
