#include "engine/window/window.h"

#include <dlfcn.h>
#include <link.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <span>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/phase.h"
#include "engine/core/screen.h"
#include "engine/render/gpu.h"
#include "engine/render/graphics.h"
#include "engine/window/events.h"

namespace engine {
namespace {

/// A signal does not always wake the wait for events, so that looks up now and then.
constexpr int kBackgroundWaitMs = 250;

/// Keeps frames a sixtieth of a second apart, and does not hurry to make up for slow ones.
class Pace {
 public:
  /// Sleeps until the next frame is due, and answers the seconds since the last one.
  float AwaitFrame() {
    const Clock::time_point last = std::exchange(due_, std::max(due_ + kPeriod, Clock::now()));
    std::this_thread::sleep_until(due_);
    return std::chrono::duration<float>(due_ - last).count();
  }

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr auto kPeriod = std::chrono::round<Clock::duration>(std::chrono::duration<float>(clock::kFrame));

  Clock::time_point due_ = Clock::now();
};

/// SIGHUP (a closed terminal, a logout) ends the game as SIGINT and SIGTERM do, with the last save. A plain static on
/// purpose: a signal handler can reach nothing run-wide, and may touch only a lock-free atomic.
std::atomic<bool> hung_up = false;  // allow(static): a signal handler's flag
static_assert(std::atomic<bool>::is_always_lock_free);

void OnHangUp(int) { hung_up = true; }

/// Unless the signal is ignored, as under nohup.
void ListenForHangUp() {
  struct sigaction old {};
  if (sigaction(SIGHUP, nullptr, &old) != 0 || old.sa_handler != SIG_DFL) return;
  struct sigaction action {};
  action.sa_handler = &OnHangUp;
  action.sa_flags = SA_RESTART;  // as SDL's own, so that no other thread's wait fails for it
  sigemptyset(&action.sa_mask);
  sigaction(SIGHUP, &action, nullptr);
}

void StopListeningForHangUp() {
  struct sigaction current {};
  if (sigaction(SIGHUP, nullptr, &current) != 0 || current.sa_handler != &OnHangUp) return;
  current.sa_handler = SIG_DFL;
  sigaction(SIGHUP, &current, nullptr);
}

[[noreturn]] void Fail(std::string_view what) { throw WindowError(fmt::format("{} ({})", what, SDL_GetError())); }

/// With no display to be found, SDL settles for a driver that shows nothing.
bool FellBackToNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

SDL_Window* Open(const std::string& title, WindowMode mode) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (mode == WindowMode::Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // A window that can be seen may be made as large as its display later, and the number cannot change then.
  SDL_DisplayMode desktop{};
  const bool seen = mode != WindowMode::Offscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0;
  ChooseDrawingThreads(seen ? glm::max(Pixels{desktop.w, desktop.h}, screen::Size()) : screen::Size());
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, screen::Width(),
                                        screen::Height(), flags);
  if (!window) Fail("cannot open a window with OpenGL ES 3");
  if (mode != WindowMode::Offscreen) SDL_SetWindowMinimumSize(window, kSmallestWindow.x, kSmallestWindow.y);
  return window;
}

/// Waiting for a slower display would lose frames.
void SyncWithDisplayIfFastEnough(SDL_Window* window) {
  SDL_DisplayMode display{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &display);
  SDL_GL_SetSwapInterval(display.refresh_rate >= 59 ? 1 : 0);
}

/// Shows what each frame drew. Where the driver can copy part of the window's buffer to the screen and keeps the
/// buffer as it was, only what changed is drawn and shown; elsewhere a frame that changed anything is drawn whole and
/// swapped in. A frame that changed nothing is not shown at all.
class Presenter {
 public:
  explicit Presenter(SDL_Window* window) : window_(window) {
    // Only where the context is one of GLX's, whose library is then loaded; elsewhere a name looked up through SDL
    // may give a stand-in that does nothing useful.
    void* glx = dlopen("libGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
    void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!glx || !x11) return;
    const auto find = [&](const char* name) { return dlsym(glx, name); };
    const auto get_context = reinterpret_cast<void* (*)()>(find("glXGetCurrentContext"));
    const auto get_display = reinterpret_cast<void* (*)()>(find("glXGetCurrentDisplay"));
    const auto get_drawable = reinterpret_cast<unsigned long (*)()>(find("glXGetCurrentDrawable"));
    const auto query = reinterpret_cast<const char* (*)(void*, int)>(find("glXQueryExtensionsString"));
    const auto get_address = reinterpret_cast<void* (*)(const unsigned char*)>(find("glXGetProcAddressARB"));
    const auto default_screen = reinterpret_cast<int (*)(void*)>(dlsym(x11, "XDefaultScreen"));
    if (!get_context || !get_display || !get_drawable || !query || !get_address || !default_screen) return;
    if (!get_context() || !(display_ = get_display())) return;
    const char* extensions = query(display_, default_screen(display_));
    if (!extensions || std::string_view(extensions).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos) return;
    copy_ =
        reinterpret_cast<CopySubBuffer>(get_address(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")));
    drawable_ = get_drawable();
  }

  /// Draws the frame and shows it.
  void Show() {
    // After a change of size or a loss the buffer is swapped in whole once, which also has the driver take up the
    // window's new size; what a swap leaves behind is then drawn whole again.
    const bool copying = copy_ && !std::exchange(lost_, false);
    const std::span<const Box> changed = DrawFrame(copying);
    if (changed.empty()) return;
    if (!copying) {
      SDL_GL_SwapWindow(window_);
      if (copy_) ForgetWindowPicture();
      return;
    }
    for (const Box& box : changed) {
      const Pixels corner(box.min), size(box.Size());
      copy_(display_, drawable_, corner.x, corner.y, size.x, size.y);
    }
  }

  /// What the window showed is gone, or was drawn at another size.
  void Lose() {
    ForgetWindowPicture();
    lost_ = true;
  }

 private:
  using CopySubBuffer = void (*)(void*, unsigned long, int, int, int, int);

  SDL_Window* window_;
  CopySubBuffer copy_ = nullptr;
  void* display_ = nullptr;
  unsigned long drawable_ = 0;
  bool lost_ = false;
};

/// The window's buffer may no longer hold what was drawn, or holds it at another size. Focus and the pointer coming
/// or going change nothing of it.
bool LosesThePicture(Uint8 window_event) {
  switch (window_event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
      return true;
    default:
      return false;
  }
}

/// A graphics driver that is unloaded leaves its caches behind, where a leak checker would take them for ours.
void KeepLibrariesLoaded() {
  std::vector<std::string> files;
  const auto note = [](dl_phdr_info* library, std::size_t, void* list) {
    static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
    return 0;
  };
  dl_iterate_phdr(note, &files);
  for (const std::string& file : files) dlopen(file.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

Window::Video::Video(WindowMode mode) {
  if (mode == WindowMode::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
  if (FellBackToNoDisplay()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw WindowError("there is no display to open a window on");
  }
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const std::string& title, WindowMode mode)
    : video_(mode),
      window_(Open(title, mode), SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext) {
  if (!context_) Fail("cannot draw with OpenGL ES 3");
  KeepLibrariesLoaded();
  SyncWithDisplayIfFastEnough(window_.get());
  FitScreenTo(*window_);
  StartGraphics();
  if (mode != WindowMode::Offscreen) ListenForHangUp();  // where the others end it too
}

Window::~Window() {
  StopListeningForHangUp();
  StopGraphics();
}

void Window::Play(App& app) {
  Presenter presenter(window_.get());
  const auto deliver = [&](const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT && LosesThePicture(event.window.event)) presenter.Lose();
    Deliver(event, *window_);
  };
  for (Pace pace; !life::IsQuitting();) {
    if (hung_up.exchange(false)) {
      life::Quit();
      continue;
    }
    SDL_Event event;
    if (life::IsInBackground()) {
      if (SDL_WaitEventTimeout(&event, kBackgroundWaitMs)) deliver(event);
      pace = {};
      presenter.Lose();
      continue;
    }
    const float seconds = pace.AwaitFrame();
    while (SDL_PollEvent(&event)) deliver(event);
    if (life::IsInBackground()) continue;
    app.Frame(seconds);
    presenter.Show();
  }
}

}  // namespace engine

#ifdef __SANITIZE_ADDRESS__
/// SDL leaves behind one allocation of the desktop's message bus.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }

/// The leak checker's runtime guesses where a thread's dynamic TLS block begins and ends: if the block starts 16 bytes
/// into a page, it takes the allocator's own header before it for one of an old C library, and at exit scans a wild
/// range and crashes. The software graphics driver's compiler gets such a block on the main thread. Without that guess
/// the blocks are still scanned, as heap blocks that the thread's TLS holds.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif
