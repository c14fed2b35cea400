#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/app.h"

struct SDL_Window;

namespace engine {

/// Its text is meant for the player.
class WindowError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// A window that the player resizes keeps at least this size.
inline constexpr Pixels kSmallestWindow{320, 240};

enum class WindowMode {
  Resizable,
  Fullscreen,
  Offscreen,  ///< needs no display
};

/// Where the running app is drawn, at the screen size of its settings. Make it after the app and end it before.
class Window {
 public:
  /// Throws a `WindowError` when there is no display or no OpenGL ES 3.
  Window(const std::string& title, WindowMode mode);
  Window(const Window&) = delete;
  ~Window();

  /// Runs 60 frames a second, and none while minimised, until the game quits, the window is closed or
  /// SIGTERM, SIGINT or SIGHUP comes.
  void Play(App& app);

 private:
  struct Video {
    explicit Video(WindowMode mode);
    ~Video();
  };

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace engine
