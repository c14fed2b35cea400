/*
 * Checks the hidden menu from the first tap on a screen corner to the return to the game, and the
 * test overlay that the menu switches on. A robot goes the way a person would: six taps, the code
 * on a keypad, then buttons found by their captions. The menu is a scene of its own that replaces
 * the game's, so many tests end by making sure that the game is back and takes taps. Extensions
 * are registered before the menu is opened, since it collects them while it is being built.
 */
#include <gmock/gmock.h>

#include "engine/all/register.h"
#include "engine/core/prefs.h"
#include "engine/core/screen.h"
#include "engine/debug_gui/debug_gui.h"
#include "engine/device/device.h"
#include "engine/ui/router.h"
#include "framework/core/ads_interop.h"
#include "framework/core/audio_core_bridge.h"
#include "framework/core/hidden_menu_extension.h"
#include "framework/core/qor_debug.h"
#include "framework/core/qor_settings.h"
#include "framework/core/register.h"
#include "framework/hiddenmenu/hidden_information.h"
#include "framework/hiddenmenu/register.h"
#include "framework/ui/canvas_constructor.h"
#include "tests/play/robot.h"
#include "tests/support/test_app.h"

namespace Qor {
namespace {

namespace gui = engine::debug_gui;
namespace ui = engine::ui;
using engine::Object;
using engine::Ref;
using engine::Vec2;
using Extensions = Utility::HiddenMenuExtensions;

// Stands apart from CoreFixture because it registers the hidden menu's module in place of the
// interface widgets. Each test calls Start itself, so that it can write settings or add extensions
// beforehand.
class HiddenMenu : public testing::Test {
 protected:
  static void Modules(engine::Registry& registry) {
    engine::RegisterEngine(registry);
    RegisterCore(registry);
    RegisterHiddenMenu(registry);
  }

  /// The scene's file has no event system, so a bare reload would leave it without one.
  void Start() {
    app.StartWith(R"(
      - name: Canvas
        with: {ui.Canvas: }
        children:
          - {name: Corner, at: [-50, 50], with: {ui.Rect: {anchor: BottomRight}, ui.Image: , Qor.HiddenInformation: }}
          - {name: Balloon, at: [200, 0], with: {ui.Image: , ui.Button: {on_click: {call: SetActive, with: false}}}})");
    CanvasConstructor::CreateEventSystemIfNotExist();
    robot.Frames();
  }

  // Returns the object of the first text that contains `part`, or null if there is none; the tests
  // also use it to show that something is not on screen.
  static Ref<Object> Caption(std::string_view part) {
    for (const auto& text : engine::FindAll<ui::Text>()) {
      if (text->text.find(part) != std::string::npos) return &text->GetObject();
    }
    return {};
  }

  // Waits until the caption is there and the "Loading" object is gone, and then taps it, so
  // callers need not count frames.
  void Press(std::string_view caption) {
    robot.Until(caption, [&] { return Caption(caption) && !engine::FindObject("Loading"); });
    robot.Tap(Caption(caption));
  }

  void TapCorner(int times) {
    while (times-- > 0) robot.Tap("Corner");
  }

  // Tapping the field brings up the keypad. The character \b stands for its erase key, and each
  // other one for the key of that name.
  void EnterCode(std::string_view keys) {
    robot.Tap("InputField");
    for (const char key : keys) robot.Tap(key == '\b' ? "Keys/Erase" : fmt::format("Keys/{}", key));
    Press("Enter");
  }

  // Takes the code from the settings in force and leaves ten frames for the menu to appear.
  void OpenMenu() {
    TapCorner(6);
    EnterCode(QorSettings::settings().access_code);
    robot.Frames(10);
  }

  // The extra frame after the scene's return lets it settle before the next tap.
  void Leave(std::string_view by_button) {
    Press(by_button);
    robot.UntilScene("Test");
    robot.Frames();
  }

  // Taps the balloon's position and not the object, so anything lying over it would catch the tap.
  // A tap that gets through switches the balloon off; it is switched on again so that the check
  // can be repeated.
  bool GameTakesTaps() {
    const Ref<Object> balloon = robot.Find("Balloon");
    robot.Tap(play::Spot(balloon).Middle());
    const bool popped = !balloon->IsActive();
    balloon->SetActive(true);
    return popped;
  }

  // Declared before the robot, which runs the app's frames, and so destroyed after it.
  TestApp app{&Modules};
  play::Robot robot{[this] { app.Frames(); }};
};

TEST_F(HiddenMenu, OpensOnTheSixthTapWithinEightSeconds) {
  Start();
  TapCorner(1);
  robot.Wait(7);
  TapCorner(4);
  robot.Wait(1);
  // More than eight seconds after the first tap the count starts afresh, so these are taps one to
  // five. Were the last eight seconds looked at instead, the four taps of a second ago and two of
  // these would already open the menu.
  TapCorner(5);
  EXPECT_EQ(engine::scenes::Active().Name(), "Test");
  TapCorner(1);
  EXPECT_EQ(engine::scenes::Active().Name(), "HiddenMenu");
  // The menu has taken the place of the game's scene and was not loaded on top of it.
  EXPECT_EQ(engine::scenes::Loaded().size(), 1u);
}

TEST_F(HiddenMenu, AdmitsOnlyTheRightCodeAndNeverShowsIt) {
  Start();
  TapCorner(6);
  EnterCode("8353");
  robot.Wait(1);
  EXPECT_FALSE(HiddenInformation::isOpened());
  // The field must not show the digits typed so far.
  EXPECT_FALSE(Caption("835"));

  // A refused code stays in the field: erasing its last digit and typing another is enough to be
  // let in.
  EnterCode("\b2");
  robot.Wait(1);
  EXPECT_TRUE(Caption("Prototype: <b>7.9.6</b>"));
  EXPECT_FALSE(engine::FindObject("AccessGate"));
  EXPECT_FALSE(engine::FindObject("Keypad"));
  EXPECT_FALSE(Caption("8352"));
  // The code must not turn up in the log either.
  EXPECT_EQ(app.Claim("8352"), 0);
}

TEST_F(HiddenMenu, TheCodeIsASettingAndAnEmptyOneAdmitsNobody) {
  for (const std::string_view code : {"17", ""}) {
    app.Write("resources/ProjectSettings.yaml", fmt::format("access_code: '{}'", code));
    app.Restart();
    Start();
    TapCorner(6);
    EnterCode(code);
    // With an empty setting, an empty entry matches it and is still refused.
    EXPECT_EQ(HiddenInformation::isOpened(), !code.empty());
  }
}

TEST_F(HiddenMenu, CancelReturnsToASceneThatTakesTaps) {
  Start();
  TapCorner(6);
  Leave("Cancel");
  EXPECT_TRUE(GameTakesTaps());
}

// A child who has come upon them by chance gets out with the back key, as from every other panel.
TEST_F(HiddenMenu, TheBackKeyLeavesTheGateWithItsKeypadAndTheMenu) {
  Start();
  TapCorner(6);
  robot.Tap("InputField");
  robot.Until("the keypad", [] { return bool{engine::FindObject("Keypad")}; });
  // One press has to close the keypad and the gate together.
  robot.Back();
  robot.UntilScene("Test");
  robot.Frames();
  EXPECT_FALSE(engine::FindObject("Keypad"));
  EXPECT_TRUE(GameTakesTaps());

  OpenMenu();
  ASSERT_TRUE(HiddenInformation::isOpened());
  robot.Back();
  robot.UntilScene("Test");
  robot.Frames();
  EXPECT_FALSE(engine::FindObject("HiddenMenu"));
  EXPECT_TRUE(GameTakesTaps());
  EXPECT_EQ(engine::scenes::Loaded().size(), 1u);
}

TEST_F(HiddenMenu, ClearDataAndCloseForgetTheProgressForGood) {
  Start();
  engine::Prefs::SetInt("level", 5);
  // Saved first, so that clearing has a stored value to remove and not just one in memory.
  engine::Prefs::Save();
  OpenMenu();
  Press("Clear data");
  Leave("Close");
  EXPECT_TRUE(GameTakesTaps());
  // After a restart the values are read from storage again, which shows that the progress was
  // deleted there too.
  app.Restart();
  EXPECT_FALSE(engine::Prefs::Has("level"));
}

TEST_F(HiddenMenu, TheFrameworksOwnControlsWork) {
  Start();
  // Without a debug build the channel starts switched off, so the first press turns it on and the
  // second off.
  engine::Device::Current().debug_build = false;
  Extensions::RateApp() = [] { engine::log::Info("rating"); };
  OpenMenu();
  Press("Rate app");
  EXPECT_EQ(app.Claim("rating"), 1);
  Press("Unlock progress");
  EXPECT_TRUE(QorSettings::isUnlockedProgress());
  for (const bool on : {true, false}) {
    Press("Debug Qor");
    EXPECT_EQ(QorDebugExtensions::IsEnabled(QorDebug::Localization), on);
  }
}

TEST_F(HiddenMenu, ExtensionsRunByPriorityAndAFailingOneIsPassedOver) {
  // Added as 10, 20, 50 but run from the highest down. The failing one comes between the others,
  // so "low" appears only if the run goes on after the error.
  Extensions::AddBuildInfo(
      "Low", [](std::string& text) { text += "low\n"; }, 10);
  Extensions::AddBuildInfo(
      "Tests.Broken", [](std::string&) { throw std::runtime_error("x"); }, 20);
  Extensions::AddBuildInfo(
      "High", [](std::string& text) { text += "high\n"; }, 50);
  Extensions::AddOnClosed("Closed", [] { engine::log::Info("menu closed"); });
  Start();
  OpenMenu();
  // Each extension ends its text with a line break, but the last break is missing from the
  // caption.
  EXPECT_THAT(Caption("Core:")->Get<ui::Text>()->text, testing::EndsWith("\nhigh\nlow"));
  EXPECT_EQ(app.Claim("Hidden menu attach BuildInfo extension failed. Target: Tests.Broken runtime_error - x"), 1);
  Leave("Close");
  EXPECT_EQ(app.Claim("menu closed"), 1);
}

TEST_F(HiddenMenu, ControlsFillRowsAndALongPageScrolls) {
  const auto add_button = [](Ref<Object> parent) { CanvasConstructor::AddButton(parent, "Extra", {}); };
  // These controls and the menu's own come to 13, which fill three rows of four and leave one
  // over.
  for (int i = 0; i < 7; ++i) Extensions::AddUtility("Utility", add_button);
  Extensions::AddGUILine("Line", add_button);
  HiddenInformation::onCreateGUI() += add_button;
  // A block receives the height used so far and returns the new one. Claiming 950 more makes the
  // page longer than the screen is high.
  Extensions::AddGUIBlock("Block", [](Ref<Object> content, float height) {
    CanvasConstructor::AddText("The end", content, 50, height + 900);
    return height + 950;
  });
  engine::screen::Resize({720, 1280});
  Start();
  OpenMenu();

  const Ref<Object> column = robot.Find("Vertical");
  std::vector<int> controls;
  for (const auto& row : column->Children()) {
    if (row->Name() == "Horizontal") controls.push_back(row->ChildCount());
  }
  EXPECT_THAT(controls, testing::ElementsAre(4, 4, 4, 1));
  // The height is 420, six times 70, so the column holds more than its four rows of controls.
  EXPECT_EQ(column->Get<ui::Rect>()->Size().y, 6 * 70);

  EXPECT_FALSE(play::Spot(Caption("The end")).IsOnScreen());
  // Dragging the page up by 600 brings its lower end into view.
  robot.Drag(Vec2{300, 100}, Vec2{300, 700});
  robot.Wait(1);
  EXPECT_TRUE(play::Spot(Caption("The end")).IsOnScreen());
}

// Starts each test in the game's scene with the overlay already switched on.
class TestOverlay : public HiddenMenu {
 protected:
  TestOverlay() {
    Start();
    SwitchOverlay();
  }

  // The same button switches the overlay on and off, so a second call removes it.
  void SwitchOverlay() {
    OpenMenu();
    Press("Test Helper");
    Leave("Close");
  }

  static bool Shows(std::string_view text) { return gui::Find(gui::Kind::Label, text).has_value(); }
  // Throws if there is no such control, so a missing one fails the test at once.
  static Vec2 Middle(gui::Kind kind, std::string_view text = {}) { return gui::Find(kind, text).value().Center(); }
};

TEST_F(TestOverlay, SurvivesSceneChangesUntilItIsSwitchedOff) {
  // Only a change to visible counts as an ad: the two openings give 2, and the repeated false adds
  // nothing.
  for (const bool visible : {true, false, false, true}) ADS::Core::AdsInterop::SetFullscreenAdVisible(visible);
  robot.Wait(2.5f);
  // Two readings are allowed, because the frames spent on leaving the menu shift the moment at
  // which the seconds change.
  EXPECT_TRUE(Shows("Scene: <b>Test</b> : 2 sec\nInter count 2\nTime: 00:0") ||
              Shows("Scene: <b>Test</b> : 1 sec\nInter count 2\nTime: 00:0"));
  SwitchOverlay();
  EXPECT_FALSE(gui::Find(gui::Kind::Toggle));
}

TEST_F(TestOverlay, ColoursALowFrameRate) {
  // The cases lie at the edges of the colours: 14 is still red, 49 still orange, and from 50 on
  // there is none.
  const std::pair<int, std::string_view> kCases[] = {
      {14, "<color=red> FPS: 14</color>"}, {49, "<color=orange> FPS: 49</color>"}, {50, " FPS: 50"}};
  for (const auto& [rate, text] : kCases) {
    // Two seconds of frames at the given rate let the measured value settle.
    for (int frame = 0; frame < 2 * rate; ++frame) app.App().Frame(1.f / static_cast<float>(rate));
    EXPECT_TRUE(Shows(text)) << text;
  }
  EXPECT_FALSE(Shows("<color"));
}

TEST_F(TestOverlay, TheButtonCanBeDraggedAndHidesTheRest) {
  robot.Drag(Middle(gui::Kind::Toggle), Vec2{400, 200});
  EXPECT_LT(glm::distance(Middle(gui::Kind::Toggle, "Hide"), {400, 200}), 1);
  // A tap without a drag folds the overlay: the button now shows the frame rate in place of
  // "Hide", and the slider is gone.
  robot.Tap(Vec2{400, 200});
  robot.Frames();
  EXPECT_TRUE(gui::Find(gui::Kind::Toggle, "60"));
  EXPECT_FALSE(gui::Find(gui::Kind::Slider));
}

TEST_F(TestOverlay, TheSliderSetsTheSpeedOfGameAndSound) {
  Utility::AudioCoreBridge::Connect([](bool follow) { engine::log::Info("sounds follow: {}", follow); });
  const Vec2 middle = Middle(gui::Kind::Slider);
  // The slider runs from 0 to 3, and dragging beyond an end stops there.
  robot.Drag(middle, middle + Vec2{300, 0});
  EXPECT_EQ(engine::clock::Scale(), 3);
  robot.Drag(middle, middle + Vec2{-200, 0});
  EXPECT_EQ(engine::clock::Scale(), 0);
  // The exact middle is 1.5; a tap ten units beside it still gives that value, so the slider moves
  // in steps.
  robot.Tap(middle + Vec2{10, 0});
  EXPECT_TRUE(Shows("<b>Scale x1.5</b>"));
  // Three changes of speed have told the sound side just once to follow.
  EXPECT_EQ(app.Claim("sounds follow: true"), 1);
}

TEST_F(TestOverlay, TheErrorLogBlocksTheGameUntilItIsClosed) {
  engine::log::Warning("harmless");
  robot.Frames();
  EXPECT_FALSE(gui::Find(gui::Kind::Button, "ERRORS"));

  // Of this trace the log shows the first three lines that are not empty.
  engine::log::Write({engine::log::Severity::Error, "broken", "1\n\n2\n3\n4\n5"});
  app.Claim("broken");
  robot.Frames();
  robot.Tap(Middle(gui::Kind::Button, "ERRORS: 1"));
  robot.Frames();
  EXPECT_TRUE(Shows("-- broken\n > 1\n > 2\n > 3\n\n"));

  // While the log is open the interface has no current router, so taps cannot reach the game's
  // buttons.
  EXPECT_FALSE(ui::Router::Current());
  EXPECT_FALSE(GameTakesTaps());  // that tap closes the log
  robot.Frames();
  EXPECT_FALSE(Shows("broken"));
  EXPECT_TRUE(GameTakesTaps());
}

}  // namespace
}  // namespace Qor
