/*
 * Draws a debug overlay and feeds it from events and the clock. Log entries and ad events update
 * counters and `errorsList` as they come, `OnLateFrame` moves the button and measures about once a
 * second, and `Widgets` draws from those fields. `openErrorsLog` picks between two views: the
 * button with its panel, or the log. Opening the log copies `errorsList` and switches the UI
 * router off, so each way out has to go through `CloseErrorsLog`.
 */
#include "framework/hiddenmenu/test_helper.h"

#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/core/utf8.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "framework/core/ads_interop.h"
#include "framework/core/audio_core_bridge.h"

namespace Qor {
namespace {

namespace gui = engine::debug_gui;
using ADS::Core::AdsInterop;
using engine::Vec2;
using TestHelper = HiddenInformation::TestHelper;

constexpr int kLettersPerLine = 55;
constexpr int kTraceLinesKept = 3;
constexpr float kScaleStep = 0.5f, kScaleSteps = 6;

Vec2 ScreenSize() { return Vec2(engine::screen::Size()); }

// From 50 up the rate is plain, from 15 to 49 it is orange, and below 15 it is red.
std::string ColoredRate(int fps) {
  const std::string rate = fmt::format(" FPS: {}", fps);
  return fps >= 50 ? rate : fmt::format("<color={}>{}</color>", fps < 15 ? "red" : "orange", rate);
}

}  // namespace

void TestHelper::OnEnable() {
  // On a screen of 1920 x 1080 the button is 124.8 by 64.8 pixels, and the font size is
  // floor(32.4) = 32.
  const Vec2 screen = ScreenSize();
  mainBtnRect = {0.01f * screen.x, 0.5f * screen.y, 0.065f * std::max(screen.x, screen.y),
                 0.06f * std::min(screen.x, screen.y)};
  systemInfoRect = {5, 0, screen.x / 2, screen.y / 2};
  style.font_size = std::floor(mainBtnRect.height / 2);

  Listen(engine::log::OnEntry(), {this, &TestHelper::Record});
  Listen(AdsInterop::OnFullscreenAdVisibilityChanged(), {this, &TestHelper::CountAd});
  Listen(gui::OnWidgets(), {this, &TestHelper::Widgets});
}

// The overlay can be disabled while the log is open, and the router would then stay switched off.
void TestHelper::OnDisable() { CloseErrorsLog(); }

void TestHelper::OnLateFrame() {
  FollowFinger();
  if (engine::clock::RealTime() >= nextUpdateTime) Measure();
}

void TestHelper::Record(const engine::log::Entry& entry) {
  if (entry.severity < engine::log::Severity::Error) return;
  ++errorsCount;
  AddLogLine("-- ", entry.text);
  // `kept` goes up for non-empty lines alone, so blank ones do not use up the three.
  for (int kept = 0; const std::string_view line : engine::Split(entry.trace, '\n')) {
    if (!line.empty() && kept++ < kTraceLinesKept) AddLogLine(" > ", line);
  }
  errorsList += '\n';
}

void TestHelper::AddLogLine(std::string_view prefix, std::string_view line) {
  errorsList += fmt::format("{}{}\n", prefix, line);
  // Counts letters, not bytes: 120 of them add 120 / 55 = 2 lines, and 54 add none.
  additionalLine += static_cast<int>(engine::utf8::Length(line)) / kLettersPerLine;
}

void TestHelper::CountAd(bool visible) {
  // The event also reports hiding, which must not count the same ad again.
  if (visible) ++interShownCount;
}

void TestHelper::FollowFinger() {
  const Vec2 pointer = engine::input::PointerPosition();
  // The pointer's y runs up the screen and the rectangles' y runs down, hence the flip.
  const Vec2 finger{pointer.x, ScreenSize().y - pointer.y};
  if (engine::input::PointerWentDown()) {
    // Only the press decides on a drag: a finger that slides onto the button later does not grab
    // it. `startTouch` keeps the button from jumping to centre itself under the finger.
    drag = !openErrorsLog && mainBtnRect.Contains(finger);
    startTouch = finger - mainBtnRect.Center();
  } else if (drag && engine::input::PointerIsHeld()) {
    mainBtnRect.x = finger.x - startTouch.x - mainBtnRect.width / 2;
    mainBtnRect.y = finger.y - startTouch.y - mainBtnRect.height / 2;
  } else {
    drag = false;
  }
}

void TestHelper::Measure() {
  const float now = engine::clock::RealTime();
  nextUpdateTime = now + 1;
  // The hair of slack keeps a frame of exactly 1/60 s from reading as 59.
  lastFPS = static_cast<int>(1 / std::max(engine::clock::RealDelta(), 1e-4f) + 1e-3f);
  // The rate is taken before this, because the closed button shows it as its caption.
  if (!open) return;
  const int run_seconds = static_cast<int>(now);
  totalSystemInfo = fmt::format("Scene: <b>{}</b> : {} sec\nInter count {}\nTime: {:02}:{:02}{}",
                                engine::scenes::Active().Name(), static_cast<int>(engine::scenes::TimeSinceLoad()),
                                interShownCount, run_seconds / 60, run_seconds % 60, ColoredRate(lastFPS));
}

void TestHelper::Widgets() {
  if (openErrorsLog) return ErrorsLog();

  open = gui::Toggle(mainBtnRect, open, open ? "Hide" : std::to_string(lastFPS), style);
  if (open) {
    gui::Label(systemInfoRect, totalSystemInfo, style);
    TimeScaleSlider();
  }
  const auto [x, y, width, height] = mainBtnRect;
  if (errorsCount > 0 &&
      gui::Button({x, y + height + 3, 2 * width, height}, fmt::format("ERRORS: {}", errorsCount), style)) {
    OpenErrorsLog();
  }
}

void TestHelper::TimeScaleSlider() {
  const auto [x, y, width, height] = mainBtnRect;
  // The slider counts half steps: scale 1 shows as 2, and a choice of 2.7 gives floor(2.7) * 0.5 =
  // 1. Its end, 6, is scale 3.
  const float shown = engine::clock::Scale() / kScaleStep;
  const float chosen = gui::Slider({x + 1.1f * width, y, 3 * width, height}, shown, 0, kScaleSteps);
  // Without this test a scale set elsewhere, such as 0.75, would be rounded down to 0.5 on the
  // next draw.
  if (chosen != shown) {
    engine::clock::SetScale(std::floor(chosen) * kScaleStep);
    if (!std::exchange(firstChange, true)) Utility::AudioCoreBridge::ChangeHandleTimeScaleForAudio(true);
  }
  gui::Label({x + 1.1f * width, y - style.LineHeight(), 3 * width, style.LineHeight()},
             fmt::format("<b>Scale x{}</b>", engine::clock::Scale()), style);
}

void TestHelper::ErrorsLog() {
  const Vec2 screen = ScreenSize();
  const Vec2 content{errorContentRect.width, errorContentRect.height};
  scrollPosition = gui::BeginScroll({5, 0, screen.x - 15, screen.y}, scrollPosition, content);
  // At least as high as the screen, or a tester would have to find the few lines of a short log to get out.
  const bool tapped = gui::Button({0, 0, content.x - 20, std::max(content.y, screen.y)}, "", {.framed = false});
  gui::Label(errorContentRect, errorContent, style);
  gui::EndScroll();
  // Closing empties `errorContent`, so it waits until the label is drawn and the scroll view has
  // ended.
  if (tapped) CloseErrorsLog();
}

void TestHelper::OpenErrorsLog() {
  // A copy, so errors that arrive while the log is open do not outgrow the height worked out
  // below. They show at the next opening.
  errorContent = errorsList;
  const auto lines = static_cast<int>(std::ranges::count(errorContent, '\n'));
  engine::log::Info("Font size = {}", style.font_size);
  engine::log::Info("{}", lines);
  errorContentRect = {0, 0, 0.95f * ScreenSize().x, style.LineHeight() * static_cast<float>(lines + additionalLine)};
  scrollPosition = {0, errorContentRect.height};

  eventSystem = engine::ui::Router::Current();
  if (eventSystem) eventSystem->SetEnabled(false);
  openErrorsLog = true;
}

void TestHelper::CloseErrorsLog() {
  // The exchange makes a second call harmless, and the router switched on is the one that was
  // switched off, whichever is current by now.
  if (const auto router = std::exchange(eventSystem, {})) router->SetEnabled(true);
  errorContent.clear();
  openErrorsLog = false;
}

}  // namespace Qor
