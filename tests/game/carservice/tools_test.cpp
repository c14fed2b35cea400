/*
 * Tests the shared helpers of the car service levels in tiny scenes: a panel that carries
 * draggable tools, moving finger hints, help images, a blinking sprite and a screen fade. The
 * panel tests follow a tool from the touch through its drag to its way home, with the diary
 * recording which events came and in what order. The hint tests mostly let time pass and compare
 * positions or alpha with the given durations.
 */
#include "engine/physics/collider.h"
#include "game/carservice/tools/blinking.h"
#include "game/carservice/tools/fade_screen.h"
#include "game/carservice/tools/finger_circular.h"
#include "game/carservice/tools/finger_swipe.h"
#include "game/carservice/tools/help_image_manager.h"
#include "game/carservice/tools/panel.h"
#include "tests/game/carservice/car_fixture.h"

namespace {

using play::InWorld;

class ToolPanelTest : public CarFixture {
 protected:
  // Subscribes before showing the panel, so each test's diary begins with "shown ". The wait
  // covers the rise from y = -7 to -4, which carries the tools along.
  ToolPanelTest() {
    Open(R"(
- {name: Hidden, at: [0, -7]}
- {name: Shown, at: [0, -4]}
- {name: Jack's place, at: [-2, -4]}
- {name: Panel, with: {Panel: {hidePosition: /Hidden, showPosition: /Shown, panelItems: [/jack, /pump]}}}
- name: jack
  at: [-2, -7]
  with:
    BoxCollider: {size: 2}
    SpriteTouchHandler: {dragOnTouch: true, turnBack: true, speed: 8, offset: [0, 0.5, 9], ReturnPosition: /Jack's place}
- {name: pump, at: [2, -7], with: {BoxCollider: {size: 2}, SpriteTouchHandler: {dragOnTouch: true}}})");
    panel = At("Panel")->Get<Panel>();
    jack = At("jack")->Get<SpriteTouchHandler>();
    panel->ShowPanelEvent += Note("shown ");
    panel->HidePanelEvent += Note("hidden ");
    jack->Returned += Note<SpriteTouchHandler&>("returned ");
    panel->ShowPanel();
    app.Wait(0.5f);
  }

  engine::Ref<Panel> panel;
  engine::Ref<SpriteTouchHandler> jack;
};

TEST_F(ToolPanelTest, AToolFollowsTheFingerAndReturnsToThePanel) {
  robot.Press("jack");
  robot.MoveTo(InWorld{{4, 2}});
  // The tool's offset holds it half a unit above the finger, hence 2.5 for a finger at 2.
  EXPECT_THAT(At("jack")->XY(), IsAt(4, 2.5f));
  EXPECT_THAT(At("pump")->XY(), IsAt(2, -4));
  robot.Release();
  // The way home is about 8.8 units, which takes 1.1 s at speed 8.
  app.Wait(1.5f);
  EXPECT_THAT(At("jack")->XY(), IsAt(-2, -4));
  EXPECT_EQ(diary, "shown returned ");
}

TEST_F(ToolPanelTest, AToolCanBeCaughtOnItsWayHome) {
  robot.Drag("jack", InWorld{{6, 3}});
  // The whole way home would take about 1.4 s, so after 0.3 s the jack is still flying.
  app.Wait(0.3f);
  robot.Press("jack");
  // The move lasts 2 s, longer than the rest of the flight; a return that had not been cancelled
  // would pull the jack away or report itself.
  robot.MoveTo(InWorld{{0, 1}}, 2);
  EXPECT_THAT(At("jack")->XY(), IsAt(0, 1.5f));
  EXPECT_EQ(diary, "shown ");
}

TEST_F(ToolPanelTest, WithoutTurnBackAToolStaysUntilThePanelCallsIt) {
  robot.Drag("pump", InWorld{{3, 1}});
  // Naming the jack leaves the pump where it was dropped.
  panel->ReturnItemOnPanel("jack");
  app.Wait(1);
  EXPECT_THAT(At("pump")->XY(), IsAt(3, 1));
  panel->ReturnItemOnPanel("");
  app.Wait(1);
  EXPECT_THAT(At("pump")->XY(), IsAt(2, -7)) << "where it was on its first frame";
}

TEST_F(ToolPanelTest, HidingLeavesThePlacedToolAndEndsItsDrag) {
  robot.Press("jack");
  robot.MoveTo(InWorld{{1, 1}});
  panel->HidePanel("jack");
  // The drag has ended with the hiding, so neither this move nor the release reaches the jack. It
  // stays put and reports no return, although turnBack is set.
  robot.MoveTo(InWorld{{5, 3}});
  robot.Release();
  app.Wait(1);
  EXPECT_THAT(At("jack")->XY(), IsAt(1, 1.5f));
  EXPECT_THAT(At("pump")->XY(), IsAt(2, -7));
  EXPECT_EQ(diary, "shown hidden ");
}

TEST_F(ToolPanelTest, AToolThatIsTurnedOffIgnoresTouches) {
  jack->TurnOff(true);
  robot.Press("jack");
  robot.MoveTo(InWorld{{1, 1}});
  EXPECT_THAT(At("jack")->XY(), IsAt(-2, -4));
}

using CarHintsTest = CarFixture;

TEST_F(CarHintsTest, TheCirclingFingerGoesClockwiseAndStartsAfresh) {
  Open("- {name: Finger, at: [1, 1], with: {FingerCircular: {duration: 4, radius: 2}}}");
  // The circle starts at (3, 1), and a quarter of its 4 s leads clockwise to (1, -1). Switched off
  // and on, the finger reaches (-1, 1) after half a turn; without a fresh start it would be at (1,
  // 3).
  app.Frames(59);
  EXPECT_THAT(At("Finger")->XY(), IsAt(1, -1));
  At("Finger")->Get<FingerCircular>()->SetActive(false);
  At("Finger")->Get<FingerCircular>()->SetActive(true);
  app.Wait(2);
  EXPECT_THAT(At("Finger")->XY(), IsAt(-1, 1));
}

TEST_F(CarHintsTest, SwipingFingersJumpOrRunBackAndGuardTheirTool) {
  Open(R"(
- {name: From}
- {name: To, at: [3, 0]}
- {name: Bolt, with: {BoxCollider: , SpriteTouchHandler: }}
- name: Once
  with: {FingerSwipe: {touchHandler: /Bolt, startPosition: /From, targetPositionSwipe: /To}}
  children: [{name: Finger, with: {Sprite: {picture: common/hand/hand#whole}}}]
- name: Both
  with: {FingerSwipe: {state: swipe_2, startPosition: /From, targetPositionSwipe: /To}}
  children: [{name: Finger, with: {Sprite: }}])");
  // A swipe over 3 units takes 1 s. After 1.25 s the first finger has jumped back and is at 0.75
  // again, while the second is running back and is at 3 - 0.75 = 2.25.
  app.Wait(1.25f);
  EXPECT_NEAR(At("Once/Finger")->XY().x, 0.75f, 0.11f);
  EXPECT_NEAR(At("Both/Finger")->XY().x, 2.25f, 0.11f);

  const auto hint = At("Once")->Get<FingerSwipe>();
  EXPECT_FALSE(hint->FingerState());
  hint->Off();
  // Off disables the tool's touch handler and its collider, so the tool cannot be taken until On
  // is called.
  EXPECT_FALSE(hint->TouchHandler()->IsEnabled() || At("Bolt")->Get<engine::BoxCollider>()->IsEnabled());
  hint->On();
  EXPECT_TRUE(hint->FingerState() && hint->TouchHandler()->IsEnabled());
}

TEST_F(CarHintsTest, OneHelpImageShowsAtATime) {
  Open("- {name: a}\n- {name: b}\n- {name: Help, with: {HelpImageManager: {images: [/a, /b]}}}");
  const auto help = At("Help")->Get<HelpImageManager>();
  EXPECT_EQ(help->ShowImage("b"), At("b"));
  EXPECT_TRUE(At("b")->IsActive() && !At("a")->IsActive());
  // A name that is not in the list gives null and still hides the image shown before.
  EXPECT_FALSE(help->ShowImage("c"));
  EXPECT_FALSE(At("b")->IsActive());
}

TEST_F(CarHintsTest, ABlinkingSpriteTakesHalfASecondEachWayAndEndsUnseen) {
  Open("- {name: Glow, with: {Sprite: , Blinking: }}");
  const auto glow = At("Glow")->Get<engine::Sprite>();
  At("Glow")->Get<Blinking>()->TurnOn();
  app.Wait(0.5f);
  EXPECT_NEAR(glow->color.a, 1, 0.01f);
  // The blink does not stop where it is: turned off near full alpha, it ends at exactly 0.
  At("Glow")->Get<Blinking>()->TurnOff();
  app.Wait(1.3f);
  EXPECT_EQ(glow->color.a, 0);
}

TEST_F(CarHintsTest, AFadeReportsUnderItsCallersName) {
  Open("- {name: Fade, with: {FadeScreen: }}");
  const auto fade = At("Fade")->Get<FadeScreen>();
  fade->ScreenIsBlack += {&owner, [&](const std::string& name) { diary += name; }};
  fade->FadeComplite += Note<const std::string&>(" done");
  fade->Fade_Screen("changeWheel");
  // Starting the fade reports nothing yet. The name comes when the screen is black, and the end of
  // the fade after it.
  EXPECT_EQ(diary, "");
  app.Wait(3);
  EXPECT_EQ(diary, "changeWheel done");
}

}  // namespace
