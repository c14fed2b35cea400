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

#include "app/game.h"
#include "engine/content/content.h"
#include "engine/core/files.h"
#include "engine/core/temporary_folder.h"
#include "engine/ui/rect.h"
#include "engine/window/offscreen.h"
#include "tests/play/robot.h"

// After GoogleTest and the game, whose names its macros would replace.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using namespace std::chrono_literals;

constexpr unsigned long kBlack = 0, kRed = 0xFF0000, kWhite = 0xFFFFFF;
constexpr engine::Pixels kDisplay{1280, 720};

bool Eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

/// A picture in grey, one value from 0 to 1 for each square of `kCell` pixels, top row first: coarse enough that two
/// drawings of one scene a few frames apart look alike.
class Grey {
 public:
  static constexpr int kCell = 4;
  /// The variance of brightness below which a place is taken to be one colour.
  static constexpr double kEven = 1e-4;

  Grey() = default;
  /// `brightness(x, y)` of each pixel, with y down.
  Grey(engine::Pixels size, const std::function<float(int, int)>& brightness)
      : size_(size / kCell), values_(static_cast<std::size_t>(size_.x * size_.y)) {
    for (int y = 0; y < size_.y * kCell; ++y) {
      for (int x = 0; x < size_.x * kCell; ++x) At(x / kCell, y / kCell) += brightness(x, y) / (kCell * kCell);
    }
  }

  static Grey Of(const engine::Bitmap& bitmap) {
    const engine::Pixels size = bitmap.Size();
    return Grey(size, [&](int x, int y) {
      const engine::Color color = bitmap.Get({x, size.y - 1 - y});
      return (color.r + color.g + color.b) / 3;
    });
  }

  static Grey Of(XImage& image) {
    return Grey({image.width, image.height}, [&](int x, int y) {
      const unsigned long pixel = XGetPixel(&image, x, y);
      return static_cast<float>((pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF)) / (3 * 255);
    });
  }

  bool IsEmpty() const { return values_.empty(); }

  /// The squares that a box of pixels, with y down, covers.
  Grey Crop(engine::Pixels corner, engine::Pixels size) const {
    Grey part;
    part.size_ = size / kCell;
    corner /= kCell;
    for (int y = 0; y < part.size_.y; ++y) {
      for (int x = 0; x < part.size_.x; ++x) part.values_.push_back(At(corner.x + x, corner.y + y));
    }
    return part;
  }

  /// The mean difference of brightness: 0 for equal pictures, 1 for black against white.
  float DistanceTo(const Grey& other) const {
    float sum = 0;
    for (std::size_t i = 0; i < values_.size(); ++i) sum += std::abs(values_[i] - other.values_[i]);
    return sum / static_cast<float>(values_.size());
  }

  /// The middle, in pixels with y down, of the place where `part` fits best, and how well: 1 where it is the same
  /// picture, brighter or dimmer, and 0 where the two have nothing in common. Even places fit nothing.
  std::pair<engine::Pixels, double> Find(const Grey& part) const {
    const auto n = static_cast<double>(part.values_.size());
    double part_mean = 0, part_spread = 0;
    for (const float value : part.values_) part_mean += value / n;
    for (const float value : part.values_) part_spread += (value - part_mean) * (value - part_mean);
    std::pair<engine::Pixels, double> best{{}, 0};
    for (int top = 0; top + part.size_.y <= size_.y; ++top) {
      for (int left = 0; left + part.size_.x <= size_.x; ++left) {
        double sum = 0, squares = 0, products = 0;
        for (int y = 0; y < part.size_.y; ++y) {
          for (int x = 0; x < part.size_.x; ++x) {
            const double here = At(left + x, top + y);
            sum += here;
            squares += here * here;
            products += here * (part.At(x, y) - part_mean);
          }
        }
        const double spread = squares - sum * sum / n;
        if (spread < kEven * n || part_spread < kEven * n) continue;
        const double match = products / std::sqrt(spread * part_spread);
        if (match > best.second) best = {engine::Pixels{left, top} * kCell + part.size_ * kCell / 2, match};
      }
    }
    return best;
  }

 private:
  float& At(int x, int y) { return values_[static_cast<std::size_t>(y * size_.x + x)]; }
  float At(int x, int y) const { return values_[static_cast<std::size_t>(y * size_.x + x)]; }

  engine::Pixels size_;
  std::vector<float> values_;
};

/// What the game shows at one step of the way, and round the button that leads on from there.
struct Landmark {
  std::string scene;
  Grey screen;
  Grey button;
  /// From the middle of `button` to that of the button itself.
  engine::Pixels offset;
};

/// The way from the menu into the first game, as the robot sees it when it plays the same content at the size of
/// the display, with no window.
std::vector<Landmark> WayIntoTheFirstGame() {
  const engine::TemporaryFolder data;
  engine::App app(
      {.content_dirs = engine::content::GameDirs(), .data_dir = data.Path(), .screen_size = kDisplay, .language = "en"},
      app::RegisterGame);
  play::Robot robot(app);
  app.Start();
  std::vector<Landmark> way;
  for (const auto& [scene, button] : {std::pair{"MainMenu", "Play"}, {"Map", "flight-forest"}, {"Office", ""}}) {
    robot.UntilUncovered(scene);
    const Grey screen = Grey::Of(engine::offscreen::Screenshot());
    if (!*button) {
      way.push_back({scene, screen, {}, {}});
      break;
    }
    // The button with as much again of what lies round it, which keeps still while the button itself may be
    // pulsing, or have the hint's finger over it. The picture's y is up and the display's down.
    const engine::Ref<engine::ui::Rect> rect = robot.Find(button)->Get<engine::ui::Rect>();
    const engine::Vec2 corner = rect->LocalToScreen(rect->LocalBox().min);
    const engine::Vec2 size = rect->LocalToScreen(rect->LocalBox().max) - corner;
    const engine::Vec2 middle(corner.x + size.x / 2, static_cast<float>(kDisplay.y) - corner.y - size.y / 2);
    const engine::Vec2 display(kDisplay);
    const engine::Vec2 top_left = glm::clamp(middle - size, engine::Vec2(0), display - 2.f * size);
    way.push_back({scene, screen, screen.Crop(engine::Pixels(top_left), engine::Pixels(2.f * size)),
                   engine::Pixels(middle - top_left - size)});
    robot.Tap(button);
  }
  return way;
}

class NubbaTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(display_) << "run this under xvfb-run"; }

  ~NubbaTest() override {
    if (game_ > 0 && kill(game_, SIGKILL) == 0) waitpid(game_, nullptr, 0);
    if (display_) XCloseDisplay(display_);
  }

  /// The one beside this test, unless NUBBA names another, such as an installed one.
  static std::filesystem::path Program() {
    const char* chosen = std::getenv("NUBBA");
    return chosen ? std::filesystem::path(chosen)
                  : std::filesystem::read_symlink("/proc/self/exe").replace_filename("nubba");
  }

  void Launch(std::string_view flags, std::string_view environment = "",
              const std::filesystem::path& program = Program()) {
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

  Grey Screen() const {
    XImage* image = XGetImage(display_, DefaultRootWindow(display_), 0, 0, kDisplay.x, kDisplay.y, AllPlanes, ZPixmap);
    Grey screen = Grey::Of(*image);
    XDestroyImage(image);
    return screen;
  }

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

TEST_F(NubbaTest, FromTheMenuAClickOnPlayAndOneOnTheFirstButtonOfTheMapLeadIntoTheFirstGame) {
  // Where a button is, its picture looks at least 0.65 alike even with the hint's finger over it; anywhere else at
  // most 0.25.
  constexpr double kLikeness = 0.5;
  constexpr float kNearer = 0.8f;
  const std::vector<Landmark> way = WayIntoTheFirstGame();
  Launch(fmt::format("--window {}x{}", kDisplay.x, kDisplay.y));

  // The screen shows a step when it is clearly nearer to that step's picture than to any other of the way.
  const auto shows = [&](const Landmark& step, const Grey& screen) {
    const float distance = screen.DistanceTo(step.screen);
    return std::ranges::all_of(way, [&](const Landmark& other) {
      return &other == &step || screen.DistanceTo(other.screen) * kNearer > distance;
    });
  };
  for (std::size_t i = 0; i + 1 < way.size(); ++i) {
    const Landmark &here = way[i], &next = way[i + 1];
    // A click that comes while the scene still fades in is not taken, and one a little later is.
    int clicks = 0;
    auto last_click = std::chrono::steady_clock::now();
    engine::Pixels middle;
    int shown = 0;
    double best = 0;
    const bool went_on = Eventually([&] {
      const Grey screen = Screen();
      if (clicks > 0 && shows(next, screen)) return true;
      if (!shows(here, screen) || (clicks > 0 && std::chrono::steady_clock::now() - last_click < 2s)) return false;
      ++shown;
      const auto [found, match] = screen.Find(here.button);
      best = std::max(best, match);
      if (match < kLikeness) return false;
      middle = found + here.offset;
      Xdotool(fmt::format("mousemove {} {} click 1", middle.x, middle.y));
      ++clicks;
      last_click = std::chrono::steady_clock::now();
      return false;
    });
    ASSERT_GT(clicks, 0) << "the button of " << here.scene << " is not seen: " << shown
                         << " pictures of the scene, in which it looks at best " << best << " alike\n"
                         << Log();
    if (!went_on) {
      const Grey screen = Screen();
      std::string distances;
      for (const Landmark& step : way)
        distances += fmt::format(" {} {:.3f}", step.scene, screen.DistanceTo(step.screen));
      FAIL() << clicks << " clicks at (" << middle.x << ", " << middle.y << ") in " << here.scene
             << " lead nowhere; the screen is this far from each step:" << distances << "\n"
             << Log();
    }
  }
  kill(game_, SIGTERM);
  EXPECT_EQ(ExitCode(), 0) << Log();
}

TEST_F(NubbaTest, SigtermSigintAndSighupEndItCleanlyEvenInTheBackground) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    ASSERT_NO_FATAL_FAILURE(OpenLightSwitch());
    Xdotool("search --name ^Nubba$ windowunmap --sync");
    kill(game_, signal);
    EXPECT_EQ(ExitCode(), 0) << strsignal(signal) << "\n" << Log();
  }
}

TEST_F(NubbaTest, MissingContentIsSaidFirstAndAlone) {
  const std::filesystem::path lone = folder_.Path() / "bin/nubba";  // with no content beside it
  std::filesystem::create_directories(lone.parent_path());
  std::filesystem::copy_file(Program(), lone);
  Launch("", "", lone);
  EXPECT_GT(ExitCode(), 0);
  const std::string log = Log();
  EXPECT_TRUE(log.starts_with("nubba: the game's content is missing")) << log;
  for (const std::string_view other : {"error:", "warning:", "fault:"}) EXPECT_EQ(log.find(other), log.npos) << log;
}

TEST_F(NubbaTest, WhatKeepsItFromStartingIsSaidPlainly) {
  const struct {
    const char *flags, *environment, *message;
  } cases[] = {{"--colour", "", "--colour"},
               {"--window 1280", "", "give a size like 1280x720"},
               {"--window 64x64", "", "from 320x240 to 8192x8192"},
               {"--device fridge", "", "fridge"},
               {"--data-dir ''", "", "--data-dir: give a folder"},
               {"", "-u DISPLAY -u XDG_RUNTIME_DIR", "there is no display"}};
  for (const auto& [flags, environment, message] : cases) {
    Launch(flags, environment);
    EXPECT_GT(ExitCode(), 0) << message;
    EXPECT_NE(Log().find(message), std::string::npos) << Log();
  }
}

}  // namespace
