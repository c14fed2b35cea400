#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/app.h"

struct SDL_Window;

namespace engine {

/// Call first in `main`. Drawing in software fills every new texture, and a scene's pages are decoded into new
/// memory: in pages of 4 KiB that is some 30 000 page faults at each change of scene, half of a load's processor time.
/// Where the system backs large blocks with large pages only when asked, the process starts itself once more with the
/// C library told to ask, which it reads only at start. It goes on as it is if it cannot.
void StartWithLargePages(char** argv);

/// The C library's settings `tunables`, with large pages asked for unless they already say whether to use them.
std::string WithLargePages(std::string_view tunables);

/// Its text is meant for the player.
class WindowError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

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

  /// Runs 60 frames a second, and none while minimised, until the game quits, the window is closed or SIGTERM comes.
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
