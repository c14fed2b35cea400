/*
 * Checks buttons, toggles, input fields and scroll views by building them from scene text,
 * touching the screen at given points and reading back what the controls hold and raise. Points
 * are offsets from the middle of the screen. The scroll tests share a list 1600 high in a view 400
 * high, which leaves 1200 to scroll.
 */
#include "engine/core/clock.h"
#include "engine/ui/input_field.h"
#include "engine/ui/router.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_test.h"

namespace engine::ui {
namespace {

using ControlsTest = UiTest;

TEST_F(ControlsTest, AButtonClicksOnlyWhileInteractableAndMayReplaceItsListeners) {
  Show("[{name: Panel, with: {ui.Group: }, children: [{name: Go, with: {ui.Image: , ui.Button: }}]}]");
  const Ref<Button> button = The<Button>("Go");
  std::string heard;
  button->on_click += {button, [&] {
                         heard += "first ";
                         // The listener removes itself from the list that is being run, and the
                         // one it adds must wait for the next click.
                         button->on_click.Clear();
                         button->on_click += {button, [&] { heard += "second "; }};
                       }};
  Tap({0, 0});
  button->SetInteractable(false);
  Tap({0, 0});
  button->SetInteractable(true);
  // The button itself is interactable again here, so it is the group above it that has to stop
  // this tap.
  The<Group>("Panel")->interactable = false;
  Tap({0, 0});
  EXPECT_EQ(heard, "first ");

  The<Group>("Panel")->interactable = true;
  Tap({0, 0});
  EXPECT_EQ(heard, "first second ");
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOnAndOnlyChangesAreRaised) {
  Show(R"([{with: {ui.ToggleGroup: }, children: [
             {name: A, with: {ui.Image: , ui.Toggle: {is_on: true, group: ..}}},
             {name: B, at: [200, 0], with: {ui.Image: , ui.Text: , ui.Toggle: {group: .., mark: ./Tick}},
              children: [{name: Tick, with: {ui.Image: }}]}]}])");
  std::string heard;
  for (const std::string name : {"A", "B"}) {
    The<Toggle>(name)->on_change += {WholeRun(), [&, name](bool on) { heard += fmt::format("{} {}, ", name, on); }};
  }
  EXPECT_FALSE(The<Graphic>("Tick")->IsEnabled());

  Tap({200, 0});
  Tap({200, 0});
  // B is already on, so neither the second tap nor this call may change it or be announced.
  The<Toggle>("B")->SetOn(true);
  EXPECT_EQ(heard, "A false, B true, ");
  EXPECT_TRUE(The<Graphic>("Tick")->IsEnabled());

  heard.clear();
  The<Toggle>("A")->SetOn(true);
  EXPECT_EQ(heard, "B false, A true, ");
}

TEST_F(ControlsTest, AFieldIsTypedOnItsKeypadUntilSomethingElseIsTouched) {
  Show("[{name: Code, with: {ui.Text: , ui.InputField: {label: ., masked: true}}}]");
  const Ref<InputField> field = The<InputField>("Code");
  // Tap wants an offset from the middle, so the pixel of point zero is taken from the key's
  // position.
  const auto tap_key = [&](const char* name) { Tap(FindObject(name)->XY() - Pixel({})); };

  Tap({0, 0});
  // Erasing an empty field does nothing. Then 837 loses its 7 and gains a 0, which makes 830.
  for (const char* key : {"Erase", "8", "3", "7", "Erase", "0"}) tap_key(key);
  Tap({-637, -300});  // beside the first key
  // The tap between the keys must not have closed the keypad. The x is refused and the 5 is added.
  input::feed::Type("x5");
  app.Frames();
  EXPECT_EQ(field->Value(), "8305");

  Tap({400, 200});
  EXPECT_FALSE(FindObject("Keypad"));
  EXPECT_EQ(field->label->text, "••••");

  field->read_only = true;
  Tap({0, 0});
  EXPECT_EQ(Router::Current()->Selected(), &field->GetObject());
  EXPECT_FALSE(FindObject("Keypad"));
}

class ScrollTest : public UiTest {
 protected:
  void SetUp() override {
    Show(R"([{name: View, with: {ui.Rect: {size: 400}, ui.Image: , ui.Mask: ,
                                 ui.ScrollView: {content: ./List, horizontal: false, bar: ../Bar}},
              children: [{name: List, with: {ui.Rect: {anchor: TopEdge, pivot: Top, size: [0, 1600]}}}]},
             {name: Bar, at: [300, 0], with: {ui.Rect: {size: [40, 400]}, ui.Image: , ui.ScrollBar: {handle: ./Handle}},
              children: [{name: Handle, with: {ui.Rect: {anchor: Fill}}}]}])");
    view = The<ScrollView>("View");
    // Game time stands still in all the scroll tests, so gliding and springing back have to run on
    // real time.
    clock::SetScale(0);
    app.Frames();
  }

  Vec2 Offset() const { return view->content->AnchoredPosition(); }

  Ref<ScrollView> view;
};

TEST_F(ScrollTest, AFlingGlidesOnAndARestingFingerDoesNot) {
  EXPECT_EQ(view->Scroll().y, 1);
  Press({0, -150});
  // The 90 sideways is ignored, as the view does not scroll horizontally. Resting for a second
  // before the release leaves no speed to glide with.
  MoveTo({90, 50});
  app.Wait(1);
  Release();
  app.Wait(1);
  EXPECT_THAT(Offset(), IsAt(0, 200));

  Press({0, -150});
  MoveTo({0, 50});
  Release();
  EXPECT_GT(view->Velocity().y, 500);
  ASSERT_TRUE(app.Until([&] { return view->Velocity() == Vec2{}; }));
  // The two drags alone reach 400, so the glide added more than 200 and still stopped short of the
  // end at 1200.
  EXPECT_GT(Offset().y, 600);
  EXPECT_LT(Offset().y, 1200);
}

TEST_F(ScrollTest, ATouchStopsTheGlide) {
  view->SetVelocity({0, 600});
  app.Frames(5);
  const Vec2 caught_at = Offset();
  Press({0, 0});
  app.Frames(5);
  EXPECT_EQ(Offset(), caught_at);
}

TEST_F(ScrollTest, ItResistsBeyondAnEndAndSpringsBack) {
  Press({0, 150});
  MoveTo({0, -150});
  // The finger went 300 past the top, but the list follows by less than half of that.
  EXPECT_THAT(Offset().y, testing::AllOf(testing::Lt(-50), testing::Gt(-150)));
  EXPECT_GT(view->Scroll().y, 1);
  Release();
  app.Wait(1.5f);
  EXPECT_THAT(Offset(), IsAt(0, 0));

  view->elasticity = 0;
  // Without elasticity the list stops dead at its end: 9000 for 0.3 seconds would carry it 2700.
  view->SetVelocity({0, 9000});
  app.Wait(0.3f);
  EXPECT_THAT(Offset(), IsAt(0, 1200));
  EXPECT_EQ(view->Velocity(), Vec2{});
}

TEST_F(ScrollTest, TheBarShowsAndMovesThePlaceAndHidesWhenAllFits) {
  int changes = 0;
  view->on_scroll += {view, [&](Vec2) { ++changes; }};
  view->SetScrollY(0.5f);
  app.Frames(5);
  EXPECT_EQ(changes, 1);
  // The view shows a quarter of the list, so the handle is 100 of the bar's 400. Halfway it spans
  // -50 to 50 around the middle of a 1280 by 720 screen: 640 + 280 = 920 and 360 - 50 = 310.
  EXPECT_THAT(The<Rect>("Handle")->WorldBox().min, IsAt(920, 310));
  EXPECT_THAT(The<Rect>("Handle")->Size(), IsAt(40, 100));

  Press({300, 40});
  // The handle has 300 of free travel, so 75 downwards takes 0.25 off the place.
  MoveTo({300, -35});
  Release();
  EXPECT_NEAR(view->Scroll().y, 0.25f, 1e-4f);

  view->content->SetOwnSize({0, 300});
  app.Wait(2);
  EXPECT_FALSE(FindObject("Bar"));
  EXPECT_THAT(Offset(), IsAt(0, 0));
}

}  // namespace
}  // namespace engine::ui
