/*
 * Checks how touches travel from the screen to the objects of the fire brigade's scenes, and what
 * its buttons do with them. Most tests build a tiny scene from text, with a camera, an input
 * manager and a component that has the manager process touches in each frame. Receivers note the
 * calls they get, which shows who was asked, in which order, and who was passed over. The button
 * tests read the picture shown, the links the device was told to open, or the scene asked for.
 */
#include <gmock/gmock.h>

#include "app/game.h"
#include "engine/core/prefs.h"
#include "engine/device/device.h"
#include "game/firebrigade/button_controller.h"
#include "game/firebrigade/input_manager.h"
#include "game/firebrigade/rate_me_dialog.h"
#include "game/shell/scene_loader.h"
#include "tests/play/robot.h"
#include "tests/support/test_app.h"

using namespace engine;
using play::InWorld;
using testing::ElementsAre;

namespace {

/// Writes down what it hears, with each run of moves as one.
class Receiver final : public InputBase {
 public:
  // Makes the two switches settable from the scene text, so that each test can choose how a
  // receiver behaves.
  static void Describe(Fields<Receiver>& fields) {
    fields.Add("accepts", &Receiver::accepts);
    fields.Add("holds", &Receiver::holds);
  }

  bool OnTouchDown(Vec2) override {
    // A receiver with the focus goes on hearing moves and the lift when the finger is no longer
    // over it.
    if (holds) TakeFocus();
    return Hear("down");
  }
  bool OnTouchMove(Vec2) override { return Hear("move"); }
  bool OnTouchUp(Vec2) override {
    if (focus) DropFocus();
    if (releases_all) InputManager::Instance->Release();
    return Hear("up");
  }

  std::vector<std::string> heard;
  bool releases_all = false;

 private:
  bool Hear(const std::string& what) {
    // A held finger sends a move in many frames; noting only changes makes the list independent of
    // their number.
    if (heard.empty() || heard.back() != what) heard.push_back(what);
    // The answer decides whether the touch stops here: on false it goes on to the next receiver
    // behind.
    return accepts;
  }

  bool accepts = true, holds = false;
};

class Dispatcher final : public Component {
  void OnFrame() override { InputManager::Instance->Process(); }
};

void RegisterAll(Registry& registry) {
  app::RegisterGame(registry);
  registry.Add<Receiver, Dispatcher>();
}

class TouchTest : public testing::Test {
 protected:
  void Open(std::string_view objects) {
    // Doubled braces come out of the formatting as single ones; only the lone pair at the end is
    // replaced by the objects.
    app.StartWith(fmt::format(R"(
- {{name: Camera, at: [0, 0, -10], with: {{Camera: , Dispatcher: }}}}
- {{name: Touches, with: {{InputManager: }}}}
{})",
                              objects));
    app.Frames();
  }
  void OpenButton(std::string_view fields) {
    Open(fmt::format("- {{template: firebrigade/button, with: {{ButtonController: {{{}}}}}}}", fields));
  }
  static Ref<Receiver> Named(std::string_view name) { return FindObject(name)->Get<Receiver>(); }

  // Objects without a place of their own lie at the origin, under the first point. The second is 4
  // units to the right, clear of them.
  static constexpr InWorld kOn{{0, 0}}, kOff{{4, 0}};

  TestApp app{RegisterAll, {.language = "en"}};
  play::Robot robot{app.App()};
};

TEST_F(TouchTest, GoesToTheNearestReceiverThatAcceptsIt) {
  // The camera stands at z = -10, so a smaller z is nearer. Near hears the touch but refuses it,
  // Middle takes it, and Far is never asked. Bare is the nearest of all, but without a receiver it
  // doesn't stop the touch.
  Open(R"(
- {name: Far, at: [0, 0, 3], with: {BoxCollider: , Receiver: }}
- {name: Middle, at: [0, 0, 2], with: {BoxCollider: , Receiver: }}
- {name: Near, at: [0, 0, 1], with: {BoxCollider: , Receiver: {accepts: false}}}
- {name: Bare, with: {BoxCollider: }}
)");
  robot.Hold(kOn, 0.1f);
  EXPECT_THAT(Named("Near")->heard, ElementsAre("down", "move", "up"));
  EXPECT_THAT(Named("Middle")->heard, ElementsAre("down", "move", "up"));
  EXPECT_THAT(Named("Far")->heard, ElementsAre());
}

TEST_F(TouchTest, IsKeptAwayByTouchableUiAndByTheLock) {
  Open(R"(
- {name: Thing, with: {BoxCollider: , Receiver: }}
- {name: Cover, with: {ui.Canvas: }, children: [{name: Fade, with: {ui.Rect: {anchor: Fill}, ui.Image: }}]}
)");
  // The first tap is stopped by the cover alone, the second by the lock alone, so the list stays
  // empty only if both work.
  robot.Tap(kOn);
  FindObject("Cover")->SetActive(false);
  InputManager::Instance->LockListener(true);
  robot.Tap(kOn);
  EXPECT_THAT(Named("Thing")->heard, ElementsAre());
}

TEST_F(TouchTest, FollowsTheFingerForWhoeverHoldsItEvenWhenSwitchedOff) {
  Open("- {name: Hose, with: {BoxCollider: , Receiver: {holds: true}}}");
  const auto hose = Named("Hose");
  robot.Press(kOn);
  EXPECT_EQ(InputManager::Instance->GetDeltaPosition(), Vec2(0));
  // Switched off, the object can't be hit any more, so what follows can reach it only through the
  // focus.
  hose->GetObject().SetActive(false);
  robot.MoveTo(kOff);
  EXPECT_NEAR(InputManager::Instance->GetTouchPosition().x, 4, 0.02f);
  robot.Release();
  EXPECT_THAT(hose->heard, ElementsAre("down", "move", "up"));
  EXPECT_FALSE(InputManager::Instance->HasFocusedObjects());
}

TEST_F(TouchTest, AHandlerMayDropAllWhoHoldItAndTheyAnswerAgainLater) {
  Open(R"(
- {name: First, with: {BoxCollider: , Receiver: {holds: true, accepts: false}}}
- {name: Second, at: [0, 0, 1], with: {BoxCollider: , Receiver: {holds: true}}}
)");
  // First refuses the touch but keeps the focus, so both hold it at once. At the lift Second
  // releases everyone, and First, whose turn has not come yet, hears no "up". The list of holders
  // is thus emptied while it is being worked through.
  Named("Second")->releases_all = true;
  robot.Drag(kOn, kOff);
  EXPECT_THAT(Named("First")->heard, ElementsAre("down", "move"));

  robot.Press(kOn);
  EXPECT_EQ(Named("First")->heard.back(), "down");
}

TEST_F(TouchTest, AButtonActsOnlyWhenTheFingerLiftsOnIt) {
  app.Write("resources/StorePages.yaml", "{own: our.game}");
  OpenButton("type: rate, sprites: [common/ui/buttons#up, common/ui/buttons#down]");
  const auto sprite = FindObject("Button")->Get<Sprite>();
  const Picture up = sprite->picture;

  robot.Press(kOn);
  EXPECT_NE(sprite->picture, up);
  robot.MoveTo(kOff);
  EXPECT_EQ(sprite->picture, up);
  robot.Release();
  // A press that began beside the button must not count, although it ends on it.
  robot.Drag(kOff, kOn);
  EXPECT_THAT(Device::Current().opened_links, ElementsAre());

  robot.Press(kOn);
  // Leaving only suspends the press: the finger comes back before it lifts, and that opens the
  // link, once.
  robot.MoveTo(kOff);
  robot.MoveTo(kOn);
  robot.Release();
  EXPECT_THAT(Device::Current().opened_links, ElementsAre("market://details?id=our.game"));
}

TEST_F(TouchTest, ADisabledRadioButtonShowsItsSecondPairOfPictures) {
  OpenButton(
      "radio: true, sprites: [common/ui/buttons#up, common/ui/buttons#down, common/ui/buttons#play, "
      "common/ui/buttons#pause]");
  const auto sprite = FindObject("Button")->Get<Sprite>();
  std::vector<Picture> shown;
  for (const bool enabled : {true, false}) {
    // Two rounds give four pictures: enabled at rest and pressed, then disabled at rest and
    // pressed. Each must occur once among the four, so no two states may look alike.
    sprite->Get<ButtonController>()->SetButtonState(enabled);
    shown.push_back(sprite->picture);
    robot.Press(kOn);
    shown.push_back(sprite->picture);
    robot.Release();
  }
  for (const Picture& picture : shown) EXPECT_EQ(std::ranges::count(shown, picture), 1);
}

TEST_F(TouchTest, AStoreButtonOpensItsOwnPackageOrNothing) {
  // The list has two entries: OtherGame2 opens the second, and OtherGame6 has none and must open
  // nothing.
  app.Write("resources/StorePages.yaml", "{others: [first, second]}");
  Open(R"(
- {template: firebrigade/button, with: {ButtonController: {type: OtherGame2}}}
- {template: firebrigade/button, at: [4, 0], with: {ButtonController: {type: OtherGame6}}}
)");
  robot.Tap(kOn);
  robot.Tap(kOff);
  EXPECT_THAT(Device::Current().opened_links, ElementsAre("market://details?id=second"));
}

TEST_F(TouchTest, TheRandomButtonStartsWithTheCarWashAndTheTireService) {
  std::vector<std::string> targets;
  for (int visit = 0; visit < 3; ++visit) {
    // The stored preferences outlast a restart, so the button knows which visit this is. The first
    // two targets are fixed, the third is left to chance, and the stored number stays at 2.
    app.Restart();
    OpenButton("type: PlayRandom");
    play::Robot(app.App()).Tap(kOn);
    targets.push_back(Qor::SceneLoader::GetTargetSceneName());
  }
  EXPECT_THAT(targets, ElementsAre("CarWash", "TireService", testing::AnyOf("CarWash", "TireService", "Workshop")));
  EXPECT_EQ(Prefs::GetInt("FirstScene"), 2);
}

TEST_F(TouchTest, TheRatingPanelAsksUntilThePlayerHasAgreed) {
  const auto asks_after_restart = [&] {
    app.Restart();
    Open("- {name: Rate, with: {RateMeDialog: {dialog: ./Panel, package_name: us}}, children: [{name: Panel}]}");
    RateMeDialog::Instance->AskRate();
    // The panel is part of the scene in any case, so finding it means that it has been switched
    // on.
    return bool{FindObject("Panel")};
  };
  EXPECT_TRUE(asks_after_restart());
  // Going to the rating without confirming it is no consent yet, so the next start asks again;
  // only RateNow ends the asking.
  RateMeDialog::Instance->GoToRate();
  EXPECT_TRUE(asks_after_restart());
  RateMeDialog::Instance->RateNow();
  EXPECT_THAT(Device::Current().opened_links, ElementsAre("market://details?id=us"));
  EXPECT_FALSE(asks_after_restart());
}

}  // namespace
