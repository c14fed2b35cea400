// Runs the real program on the X display that ctest starts for it.

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>

// After GoogleTest, whose names its macros would replace.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "engine/core/files.h"
#include "engine/core/temporary_folder.h"

namespace {

using namespace std::chrono_literals;

constexpr unsigned long kBlack = 0, kRed = 0xFF0000, kWhite = 0xFFFFFF;

bool Eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

class NubbaTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(display_) << "run this under xvfb-run"; }

  ~NubbaTest() override {
    if (game_ > 0 && kill(game_, SIGKILL) == 0) waitpid(game_, nullptr, 0);
    if (display_) XCloseDisplay(display_);
  }

  void Launch(std::string_view flags, std::string_view environment = "") {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("nubba");
    const std::string command = fmt::format(
        "exec env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY {0} ALSOFT_DRIVERS=null XDG_DATA_HOME='{1}' '{2}' {3} "
        "2>'{1}/log'",
        environment, folder_.Path().string(), program.string(), flags);
    game_ = fork();
    if (game_ == 0) _exit(execl("/bin/sh", "sh", "-c", command.c_str(), nullptr));
  }

  /// The window covers the whole display.
  void OpenLightSwitch() {
    Launch("--test-scene LightSwitch --window 1280x720");
    ASSERT_TRUE(Eventually([&] { return ColorAt(20, 20) == kRed; })) << Log();
  }

  /// -1 when it was killed or never ended.
  int ExitCode() {
    int status = 0;
    if (!Eventually([&] { return waitpid(game_, &status, WNOHANG) == game_; })) return -1;
    game_ = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string Log() const { return engine::ReadFile(folder_.Path() / "log").value_or(""); }

  unsigned long ColorAt(int x, int y) const {
    XImage* image = XGetImage(display_, DefaultRootWindow(display_), x, y, 1, 1, AllPlanes, ZPixmap);
    const unsigned long color = XGetPixel(image, 0, 0) & kWhite;
    XDestroyImage(image);
    return color;
  }

  static void Xdotool(std::string_view arguments) {
    ASSERT_EQ(std::system(fmt::format("xdotool {}", arguments).c_str()), 0);
  }

  /// As a window manager does when the close button is clicked.
  void CloseWindow() const {
    int x = 0, y = 0;
    Window window = 0;
    const Window root = DefaultRootWindow(display_);
    XTranslateCoordinates(display_, root, root, 20, 20, &x, &y, &window);
    XEvent event{.xclient = {.type = ClientMessage,
                             .window = window,
                             .message_type = XInternAtom(display_, "WM_PROTOCOLS", False),
                             .format = 32}};
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    XSendEvent(display_, window, False, NoEventMask, &event);
    XFlush(display_);
  }

  Display* display_ = XOpenDisplay(nullptr);
  engine::TemporaryFolder folder_;
  pid_t game_ = 0;
};

TEST_F(NubbaTest, AClickChangesThePictureAndClosingTheWindowExitsCleanly) {
  ASSERT_NO_FATAL_FAILURE(OpenLightSwitch());
  EXPECT_EQ(ColorAt(400, 300), kBlack);

  // At half the size the switch reaches only to 100.
  Xdotool("search --name ^Nubba$ windowsize 640 360");
  ASSERT_TRUE(Eventually([&] { return ColorAt(150, 50) == kBlack && ColorAt(90, 90) == kRed; }));
  Xdotool("mousemove 90 90 click 1");
  EXPECT_TRUE(Eventually([&] { return ColorAt(400, 300) == kWhite; }));

  CloseWindow();
  EXPECT_EQ(ExitCode(), 0) << Log();
}

TEST_F(NubbaTest, SigtermEndsItCleanlyEvenInTheBackground) {
  ASSERT_NO_FATAL_FAILURE(OpenLightSwitch());
  Xdotool("search --name ^Nubba$ windowunmap --sync");
  kill(game_, SIGTERM);
  EXPECT_EQ(ExitCode(), 0) << Log();
}

TEST_F(NubbaTest, WhatKeepsItFromStartingIsSaidPlainly) {
  const struct {
    const char *flags, *environment, *message;
  } cases[] = {{"--colour", "", "--colour"},
               {"--window 1280", "", "give a size like 1280x720"},
               {"--device fridge", "", "fridge"},
               {"", "-u DISPLAY -u XDG_RUNTIME_DIR", "there is no display"}};
  for (const auto& [flags, environment, message] : cases) {
    Launch(flags, environment);
    EXPECT_GT(ExitCode(), 0) << message;
    EXPECT_NE(Log().find(message), std::string::npos) << Log();
  }
}

}  // namespace
