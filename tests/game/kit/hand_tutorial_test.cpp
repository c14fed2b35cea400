/*
 * Plays lists of steps on the tutorial hand and judges it from outside, by whether its renderer is
 * enabled and where its fingertip stands. The fixture opens a scene with the hand template and
 * then leaves it, so the tests work with an instance that has outlived its own scene.
 */
#include "engine/input/gestures.h"
#include "game/kit/tutorial_manager.h"
#include "tests/game/kit/kit_fixture.h"

using namespace engine;
using namespace Tutorial;
using enum FingerAnimations;

namespace {

class HandTutorial : public KitFixture {
 protected:
  HandTutorial() {
    Open("- {template: common/hand/hands}");
    LeaveScene();
    hands = TutorialManager::Instance;
  }

  bool Shows() const { return hands->Get<Renderer>()->IsEnabled(); }
  Vec2 Fingertip() const { return hands->GetObject().XY(); }

  Ref<TutorialManager> hands;
  const Vec3 start{-2, 0, 0}, above{-2, 1.5f, 0};
};

TEST_F(HandTutorial, LoopsUntilTheFirstTouch) {
  EXPECT_FALSE(Shows());
  gestures::OnTouchStart() += {&owner, [&](const Gesture&) { hands->Stop(false); }};
  hands->Play({TutorialItem(Tap_Down, start, 0, false, 50, 0, "Default"),
               TutorialItem(Tap_Down_Idle, start, {start, above}, 0.5f)},
              0.1f, true, {}, 3);
  for (int cycle = 0; cycle < 3; ++cycle) {
    ASSERT_TRUE(app.Until([&] { return Shows(); }, 0.2f));
    EXPECT_THAT(Fingertip(), IsAt(-2, 0));
    ASSERT_TRUE(app.Until([&] { return !Shows(); }, 1.2f));
    EXPECT_THAT(Fingertip(), IsAt(-2, 1.5f));
  }
  app.Wait(0.7f);
  Player().Tap(play::InWorld{{3, -3}});
  // The touch has run Stop(false), so for three seconds the hand may neither show nor move.
  const Vec2 stopped = Fingertip();
  EXPECT_FALSE(app.Until([&] { return Shows() || Fingertip() != stopped; }, 3));
}

TEST_F(HandTutorial, KeepsItsPauseAndCanFinishItsCycle) {
  hands->Play({TutorialItem(Tap, start), TutorialItem(Tap, above)}, 3, true, {}, 0);
  ASSERT_TRUE(app.Until([&] { return !Shows(); }, 2.2f));
  // This brackets the pause of 3 seconds: nothing for 2.9, then the hand within the next 0.2.
  EXPECT_FALSE(app.Until([&] { return Shows(); }, 2.9f));
  ASSERT_TRUE(app.Until([&] { return Shows(); }, 0.2f));
  EXPECT_THAT(Fingertip(), IsAt(-2, 0));

  // Stop(true) lets the cycle that has just begun run out. The 5 quiet seconds at the end exceed
  // the pause, so no further cycle follows.
  hands->Stop(true);
  app.Wait(1.5f);
  EXPECT_TRUE(Shows());
  app.Wait(1);
  EXPECT_FALSE(app.Until([&] { return Shows(); }, 5));
}

TEST_F(HandTutorial, HeadsForATargetInPlaceOfItsPath) {
  hands->Play({TutorialItem(Idle, start, {start, above}, 0.1f)}, 0, false, Object::Create("Goal"), 1);
  // The path would lead up to y = 1.5, but one second brings the hand from (-2, 0) to (-1, 0).
  app.Wait(1);
  EXPECT_THAT(Fingertip(), IsAt(-1, 0));
}

TEST_F(HandTutorial, RefusesNoStepsAndMissingOnes) {
  hands->Play({}, 0, false, {}, 0);
  EXPECT_EQ(app.Claim("Tutorial item list is EMPTY. Add TutorialItem"), 1);
  hands->Play({TutorialItem(Tap, start), hands->Clone(7)}, 0, false, {}, 0);
  // The message counts from zero, so the null step after the Tap is 1.
  EXPECT_EQ(app.Claim("Tutorial 1 is null in TutorialItem list"), 1);
  EXPECT_FALSE(app.Until([&] { return Shows(); }, 2));
}

}  // namespace
