/*
 * Leaves a small scene alone until the idle hint fades in, then checks where it points and what
 * hides it. A test supplies the hint's stages as YAML, OpenWith puts them into the scene, and the
 * helpers read the outcome from the hint's own objects.
 */
#include "engine/core/prefs.h"
#include "engine/render/sprite.h"
#include "game/kit/hint_script.h"
#include "tests/game/kit/kit_fixture.h"

using namespace engine;

namespace {

class IdleHint : public KitFixture {
 protected:
  void OpenWith(std::string_view states) {
    // Doubled braces come out of fmt::format as single ones; the lone {} takes the stages.
    Open(fmt::format(R"(
- {{name: Cat, at: [-3, 1], with: {{CircleCollider: }}}}
- {{name: Fire, at: [4, 2], with: {{CircleCollider: }}}}
- {{name: Saved, active: false}}
- {{name: Hint, template: common/hand/idle-hint}}
- {{name: Game, with: {{HintScript: {{hint: /Hint, hintStates: {}}}}}}})",
                     states));
  }

  // An inactive hint counts as transparent, so hidden and faded out read alike.
  static float Alpha() { return At("Hint")->IsActive() ? At("Hint")->Get<Sprite>()->color.a : 0; }
  static Vec2 Fingertip() { return At("Hint/Tap mark")->XY(); }
  bool Appears(float limit) {
    return app.Until([] { return Alpha() > 0.99f; }, limit);
  }
};

TEST_F(IdleHint, ComesSevenSecondsAfterTheLastTouchAtALiveObject) {
  // /Saved is inactive and ~ is null, which leaves /Cat as the first live target.
  OpenWith("[{hintObjects: [/Saved, ~, /Cat]}]");
  app.Wait(5);
  Player().Tap(play::InWorld{{0, -3}});
  // Had the tap not restarted the count, the hint would show 2 seconds into this wait.
  app.Wait(6.8f);
  EXPECT_EQ(Alpha(), 0);
  ASSERT_TRUE(Appears(0.8f));
  EXPECT_THAT(Fingertip(), IsAt(-3, 1));
  EXPECT_TRUE(app.Until([] { return At("Hint/Tap mark")->LocalScale().x > 0.9f; }, 0.4f));
}

TEST_F(IdleHint, OnlyATapOnItsObjectHidesItAndTheNextFadesOutFully) {
  OpenWith("[{hintObjects: [/Cat]}]");
  ASSERT_TRUE(Appears(8));
  Player().Tap("Fire");
  EXPECT_GT(Alpha(), 0.99f);
  Player().Tap("Cat");
  EXPECT_FALSE(At("Hint")->IsActive());

  ASSERT_TRUE(app.Until([] { return Alpha() > 0; }, 7.2f));
  // A low alpha at first sight shows that the hint fades in instead of jumping to full.
  EXPECT_LT(Alpha(), 0.2f);
  ASSERT_TRUE(Appears(0.5f));
  app.Wait(3);
  EXPECT_NEAR(Alpha(), 0, 1e-5);
}

TEST_F(IdleHint, SkipsEmptyAndFinishedStages) {
  OpenWith("[{hintObjects: []}, {hintObjects: [/Saved, /Saved, /Saved]}, {hintObjects: [/Fire]}, {hintObjects: []}]");
  ASSERT_TRUE(Appears(8));
  EXPECT_THAT(Fingertip(), IsAt(4, 2));

  // With Fire gone and the last stage empty nothing is left to point at, however far the wait
  // exceeds 7 seconds.
  At("Fire")->Destroy();
  app.Wait(3);
  EXPECT_FALSE(Appears(20));
}

TEST_F(IdleHint, TravelsToItsGoalInHardMode) {
  Prefs::SetString("levelhard", "hard");
  OpenWith("[{hintObjects: [/Cat], hintLastPosition: [/Fire]}]");
  ASSERT_TRUE(Appears(8));
  app.Wait(0.7f);
  EXPECT_THAT(Fingertip(), IsAt(-3, 1));
  app.Frames(195);
  EXPECT_THAT(Fingertip(), IsAt(4, 2));
}

}  // namespace
