/*
 * Checks what lies over a scene during a transition: the fade, the service message and the
 * progress indicators. Fades report to registered receivers and to a callback, both of which write
 * to the diary, so its text gives the order of events. Other tests replace a template with a
 * broken one, and expect transitions and message calls to go on without it.
 */
#include "engine/ui/image.h"
#include "framework/scenes/service_message.h"
#include "tests/framework/scenes/scenes_fixture.h"

namespace {

using namespace Qor;
namespace ui = engine::ui;

class Overlay : public ScenesFixture {
 protected:
  /// A broken template loads as none, like a missing one.
  void Break(const std::string& name) {
    // No component is registered as "Unheard", so the template fails to load. The restart makes a
    // new app that meets the broken file.
    app.Write("resources/" + name + ".template.yaml", "with: {Unheard: }");
    Restart();
  }
};

TEST_F(Overlay, FadeTakesItsWholeTimeFromAnyStartAndAnInterruptedOneCallsBack) {
  const FadeWatch watch(diary);
  ServiceFade::FadeScreen(1, 1, Note("first "));
  app.Wait(0.4f);
  ServiceFade::FadeScreen(1, 0.5f, Note("second "));
  // The second fade ends the first early, and the first one's callback still runs, at once.
  EXPECT_EQ(TakeDiary(), "dark first dark ");
  // The second fade goes on from about 0.4, where the first had got to, and takes its full half
  // second for the remaining 0.6.
  EXPECT_NEAR(Cover(), 0.43f, 0.02f);
  EXPECT_NEAR(TimeUntil([&] { return !diary.empty(); }), 0.5f, 0.02f);

  // With no duration the fade is complete within the call, callback included, and the result is
  // false.
  EXPECT_FALSE(ServiceFade::FadeScreen(0, 0, Note("third ")));
  ServiceFade::FadeScreen(0.5f, 0, Note("half"));
  // Going to one half calls back but tells the receivers nothing: no "dark" stands before "half".
  EXPECT_EQ(diary, "second visible third half");
  EXPECT_FALSE(ServiceFade::IsShown());
}

TEST_F(Overlay, ReceiversAreCalledOnceEachPastOneThatThrows) {
  struct Thrower final : FadeWatch {
    using FadeWatch::FadeWatch;
    void OnScreenBeganToGetDark() override { throw std::runtime_error("afraid of the dark"); }
  };
  const Thrower thrower(diary);
  { const FadeWatch gone(diary); }
  FadeWatch watch(diary);
  // The watch registered itself when it was made, so this is a second time, and a single "dark"
  // shows that it is not listed twice.
  ServiceFade::AddReceiver(&watch);
  ServiceFade::FadeScreen(1, 0);
  EXPECT_EQ(app.Claim("afraid of the dark"), 1);
  EXPECT_EQ(TakeDiary(), "dark ");

  // Removal by type takes the thrower and leaves its base class's watch in place.
  ServiceFade::RemoveReceiver<Thrower>();
  EXPECT_EQ(ServiceFade::FindReceiver<FadeWatch>(), &watch);
  ServiceFade::RemoveReceiver(&watch);
  ServiceFade::FadeScreen(0, 0);
  EXPECT_EQ(diary, "");
}

TEST_F(Overlay, TransitionsRunWithoutTheFadeTemplate) {
  Break("FadeScreen");
  const FadeWatch watch(diary);
  Go("Yard");
  // The receivers hear of both halves of the transition even though there is no picture to fade.
  EXPECT_EQ(diary, "dark visible ");
  EXPECT_GT(app.Claim("Unheard"), 0);
}

TEST_F(Overlay, MessageHidesOnTimeUnlessShownAgain) {
  ServiceMessage::Show("one", 2);
  app.Wait(1.5f);
  // A time of 0 means no limit, and it also cancels the half second that "one" had left.
  ServiceMessage::Show("two", 0);
  app.Wait(5);
  EXPECT_TRUE(play::FindActive("ServiceMessage"));
  ServiceMessage::Show("three", 2).SetPosition(engine::TextAlign::TopRight);
  // The top right corner of the message meets that of the 1280 by 720 screen.
  EXPECT_EQ(ServiceMessage::Instance()->Get<ui::Rect>()->WorldBox().max, engine::Vec2(1280, 720));
  EXPECT_NEAR(TimeUntil([] { return !play::FindActive("ServiceMessage"); }), 2, 0.05f);
}

TEST_F(Overlay, MessageWithoutItsTemplateLeavesTheOtherServicesAlone) {
  Break("ServiceMessage");
  // The chained calls must work even when there is no message object to move or hide.
  ServiceMessage::Show("lost", 0.1f).SetPosition(engine::TextAlign::Bottom).HideMessage();
  ServiceMessage::Hide(0);
  Go("Yard");
  EXPECT_GT(app.Claim("Unheard"), 0);
}

TEST_F(Overlay, IndicatorsFollowTheProgressOnlyWhileEnabled) {
  app.Write("Bars.scene.yaml", R"(objects:
    - name: Bars
      with: {ui.Canvas: }
      children:
        - {name: Fill, with: {ui.Image: {fill: Rightward}, Qor.SceneManagement.LoadingIndicator: }}
        - {name: Percent, with: {ui.Text: , Qor.SceneManagement.LoadingPercent: }}
        - {name: Bar, with: {ui.Rect: {anchor: Fill}, Qor.SceneManagement.LoadingProgressRect: }})");
  Restart("Bars");
  const auto bars = engine::FindObject("Bars");
  const auto shown = [&] {
    return std::tuple(bars->Find("Fill")->Get<ui::Image>()->FillAmount(), bars->Find("Percent")->Get<ui::Text>()->text,
                      bars->Find("Bar")->Get<ui::Rect>()->Size().x);
  };
  Loader::ChangeLoadProgress(0.5f);
  bars->SetActive(false);
  Loader::ChangeLoadProgress(0.7f);
  // These are the values for 0.5, with the bar at half of the screen's 1280. The 0.7 sent while
  // the indicators were off did not reach them.
  EXPECT_EQ(shown(), std::tuple(0.5f, "50.0%", 640.f));
  bars->SetActive(true);
  // Enabling starts them afresh from nothing; they do not catch up with 0.7.
  EXPECT_EQ(shown(), std::tuple(0.f, "", 0.f));
}

}  // namespace
