/*
 * Checks tweens by running them for a set number of frames or seconds and then reading what they
 * changed and the notes their callbacks left. The fixture ties those callbacks to an owner that
 * lives as long as itself, so a missing note means that the tween was dropped, not that its
 * listener died. Expected values count on 60 frames a second and, where Linear is not asked for,
 * on a default ease that is at 0.75 halfway.
 */
#include <gmock/gmock.h>

#include "engine/tween/looks.h"
#include "engine/tween/placement.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/support/test_app.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Tweens : public testing::Test {
 protected:
  Callback<> Note(std::string what) {
    return {&owner, [this, what] { notes.push_back(what); }};
  }
  float X() const { return thing->Position().x; }

  // Declared first, so that it is built before the object below is created and outlives it.
  TestApp app;
  Tracked owner;
  Ref<Object> thing = Object::Create("Thing");
  std::vector<std::string> notes;
};

TEST_F(Tweens, StartFromWhereThingsAreAfterTheDelayAndLandExactly) {
  thing->SetActive(false);
  const Tween move = tween::MoveXTo(thing, 0.1f, 1).Delay(0.5f).OnStart(Note("start")).OnComplete(Note("done"));
  app.Frames(29);
  // Set one frame before the delay is over, so the move has to start from 4.1 and not from 0.
  // Thirty frames into it, x is 4.1 - 4 * 0.75 = 1.1.
  thing->SetPosition({4.1f, 7, 0});
  EXPECT_TRUE(notes.empty());
  app.Frames(31);
  EXPECT_NEAR(X(), 1.1f, 1e-4);
  app.Frames(30);
  // Compared exactly: the end must be the given value, not 4.1 plus a rounded difference.
  EXPECT_EQ(thing->Position(), Vec3(0.1f, 7, 0));
  EXPECT_THAT(notes, ElementsAre("start", "done"));
  EXPECT_FALSE(move.IsPlaying());
}

TEST_F(Tweens, TheNewestWinsAndAStaleHandleHitsNothing) {
  const Tween stale = tween::MoveXTo(thing, 1, 0);
  app.Frames();
  for (int i = 1; i <= 1500; ++i) tween::MoveXTo(thing, static_cast<float>(i), 0.1f);
  // The move behind this handle is already over, so none of the 1500 newer ones may be taken for
  // it.
  stale.Kill();
  Tween{}.Pause();
  EXPECT_EQ(tween::ActiveCount(), 1500);
  app.Wait(0.1f);
  EXPECT_EQ(X(), 1500);
}

TEST_F(Tweens, AreDroppedWithoutCompletingWhenTheirTargetDies) {
  tween::ScaleTo(thing, 2, 0.5f).OnComplete(Note("scaled"));
  tween::AfterGameTime(0.5f, {thing, [this] { notes.push_back("called"); }});
  // The sequence's own owner lives on. It is the target of a member that dies, and that must end
  // the whole sequence.
  Sequence(&owner).ThenWait(0.2f).Then(tween::MoveXTo(thing, 1, 0.2f)).ThenCall(Note("moved"));
  app.Frames(2);
  thing->Destroy();
  app.Wait(1);
  EXPECT_TRUE(notes.empty());
  EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(Tweens, ThoseOfWhatIsKeptGoOnAcrossALoadAndTheOthersGoWithTheirScene) {
  app.WriteScene("Next", "objects: []");
  thing->KeepAcrossLoads();
  const Ref<Object> left = Object::Create("Left");
  tween::MoveXTo(thing, 5, 1).Linear();
  tween::MoveXTo(left, 5, 1).OnComplete(Note("left moved"));
  tween::AfterGameTime(0.5f, {left, [this] { notes.emplace_back("left called"); }});
  // Bound to the fixture's owner, which belongs to no scene, so this is the one callback left to
  // be heard.
  tween::AfterRealTime(0.5f, Note("called"));
  scenes::Load("Next");
  app.Wait(1.1f);
  EXPECT_FALSE(left);
  EXPECT_EQ(X(), 5);
  EXPECT_THAT(notes, ElementsAre("called"));
  EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(Tweens, ALoopKilledAtTheEndOfAPassIsLeftAtItsStart) {
  thing->SetX(-3.6f);
  Tween sweep;
  int passes = 0;
  sweep = tween::MoveXTo(thing, 5.5f, 0.33f).Loops(Tween::kForever).OnPass(&owner, [&] {
    if (++passes == 2) sweep.Kill();
  });
  app.Wait(2);
  EXPECT_EQ(passes, 2);
  // The pass ended at 5.5, yet the killed loop stands where its next pass would have begun.
  EXPECT_EQ(X(), -3.6f);
}

TEST_F(Tweens, GoBySpeedAndThereAndBack) {
  // The way is 5 long, so at a speed of 10 each leg takes 0.5 seconds. After 0.75 it is halfway
  // back, at x 1.5.
  tween::MoveTo(thing, {3, 4, 0}, 10).BySpeed().Linear().Loops(2, LoopKind::Yoyo).OnComplete(Note("home"));
  app.Wait(0.75f);
  EXPECT_NEAR(X(), 1.5f, 1e-4);
  app.Wait(0.25f);
  EXPECT_EQ(X(), 0);
  EXPECT_THAT(notes, ElementsAre("home"));
}

TEST_F(Tweens, OnlyRealTimeOnesRunWhileTimeStandsStillAndAPauseHoldsThoseToo) {
  clock::SetScale(0);
  tween::AfterGameTime(0.1f, Note("game"));
  // Heard at 0.2 and paused at 0.3, it has two of its three rounds still to finish once it is
  // played again.
  tween::AfterRealTime(0.2f, Note("real")).Loops(3).OnPause(Note("paused"));
  tween::AfterRealTime(0.3f, {&tween::PauseAll});
  app.Wait(2);
  EXPECT_THAT(notes, ElementsAre("real", "paused"));

  clock::SetScale(1);
  for (const Tween& paused : tween::Paused()) paused.Play();
  app.Wait(2);
  EXPECT_THAT(notes, ElementsAre("real", "paused", "game", "real", "real"));
}

TEST_F(Tweens, CallbacksMayKillAllStartMoreRestartAndThrow) {
  // Both timers fall due together. The first kills the second before its turn, and the move of no
  // length that it starts must still be carried out.
  tween::AfterGameTime(0.1f, {&owner, [this] {
                                tween::KillAll();
                                tween::MoveXTo(thing, 5, 0);
                              }});
  tween::AfterGameTime(0.1f, Note("killed"));
  app.Wait(0.1f);
  EXPECT_EQ(X(), 5);

  Tween again;
  again = tween::AfterGameTime(0.5f, Note("again")).OnComplete(&owner, [&] { again.Restart(); });
  // This would come round about a dozen times in 1.2 seconds, but its error is expected just once.
  tween::AfterGameTime(0.1f, {&owner, [] { throw std::runtime_error("oops"); }}).Loops(Tween::kForever);
  app.Wait(1.2f);
  EXPECT_THAT(notes, ElementsAre("again", "again"));
  EXPECT_EQ(app.Claim("oops"), 1);
}

TEST_F(Tweens, OneMayCompleteItselfFromItsOwnUpdate) {
  Tween move;
  // Completing from inside the update must end the move at once, 10 seconds long or not, and raise
  // the completion a single time.
  move = tween::MoveXTo(thing, 5, 10).OnUpdate(&owner, [&] { move.Complete(); }).OnComplete(Note("done"));
  app.Frames(2);
  EXPECT_EQ(X(), 5);
  EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(Tweens, ASequenceRunsItsMembersInTurnOnEveryPass) {
  const Tween sequence = Sequence(&owner)
                             .ThenCall(Note("go"))
                             .Then(tween::MoveXTo(thing, 2, 0.5f).OnComplete(Note("there")))
                             .With(tween::MoveYTo(thing, 1, 0.25f))
                             .ThenWait(0.5f)
                             .Then(tween::MoveXTo(thing, 4, 1).Linear())
                             .Loops(3)
                             .OnComplete(Note("done"));
  app.Wait(1.5f);
  // A pass lasts 2 seconds: 0.5 of moving, 0.5 of waiting, 1 of moving. At 1.5 the last move is
  // halfway from 2 to 4. At 2.25 the second pass is halfway through its first move, which starts
  // from 0 again: 2 * 0.75 = 1.5.
  EXPECT_NEAR(X(), 3, 1e-4);
  app.Wait(0.75f);
  EXPECT_NEAR(X(), 1.5f, 1e-4);
  EXPECT_EQ(thing->Position().y, 1);

  // Called during the second pass, it still raises the callbacks left in that pass and those of
  // the third, in order.
  sequence.Complete();
  EXPECT_EQ(X(), 4);
  EXPECT_THAT(notes, ElementsAre("go", "there", "go", "there", "go", "there", "done"));
}

TEST_F(Tweens, APathMayStartWhereTheObjectIsAndPassesEveryPoint) {
  for (const tween::PathKind kind : ValuesOf<tween::PathKind>()) {
    thing->SetPosition({});
    // The first point is where the object stands, and that empty leg may take up no time: a
    // quarter of the way to 4 is 1.
    tween::MoveAlong(thing, {{0, 0, 0}, {4, 0, 0}}, 1, kind).Linear();
    app.Wait(0.25f);
    EXPECT_NEAR(X(), 1, 1e-4);
    // Left alive, the first path would go on moving the object along with the second.
    tween::KillAllOf(thing);

    std::vector<int> reached;
    // The repeated point makes a leg of no length but still counts as a waypoint of its own.
    tween::MoveAlong(thing, {{2, 2, 0}, {2, 2, 0}, {5, 0, 1}}, 1, kind).OnWaypoint({&owner, [&](int point) {
                                                                                      reached.push_back(point);
                                                                                    }});
    app.Wait(1);
    EXPECT_THAT(reached, ElementsAre(1, 2, 3));
    EXPECT_EQ(thing->Position(), Vec3(5, 0, 1));
  }
}

TEST_F(Tweens, TurnTheShorterWay) {
  thing->SetAngle(350);
  tween::TurnTo(thing, 30, 1).Linear();
  app.Wait(0.5f);
  // The way up through 360 is 40 degrees, so halfway is 370, read as 10. The long way round would
  // give 190.
  EXPECT_NEAR(thing->Angle(), 10, 1e-3);
}

TEST_F(Tweens, OverlappingPunchesAndShakesComeBackToRest) {
  tween::PunchScale(thing, Vec3(0.5f), 0.5f);
  app.Frames(3);
  EXPECT_NEAR(thing->LocalScale().x, 1.5f, 0.01);
  // The punch has the scale near 1.5 at this moment, so the shake must come to rest at 1 and not
  // at what it found.
  tween::ShakeScale(thing, 0.5f, 1);
  app.Wait(1);
  EXPECT_EQ(thing->LocalScale(), Vec3(1));
}

TEST_F(Tweens, ReachWhatComponentsShow) {
  const Ref<ui::Image> image = thing->Add<ui::Image>();
  const Ref<ui::Group> group = thing->Add<ui::Group>();
  ui::Rect* rect = &image->GetRect();
  tween::ColorTo(image, kBlack, 0.2f);
  // Shares the image's colour with ColorTo, and the alpha at the end must be this one's, not that
  // of kBlack.
  tween::FadeTo(image, 0.5f, 0.2f);
  tween::FadeTo(group, 0, 0.2f);
  tween::FillTo(image, 0.1f, 0.2f);
  tween::AnchoredMoveTo(rect, {3, 4}, 0.2f);
  tween::SizeTo(rect, {20, 30}, 0.2f);
  app.Wait(0.2f);
  EXPECT_EQ(image->color, kBlack.WithAlpha(0.5f));
  EXPECT_EQ(group->alpha, 0);
  EXPECT_EQ(image->FillAmount(), 0.1f);
  EXPECT_EQ(rect->AnchoredPosition(), Vec2(3, 4));
  EXPECT_EQ(rect->Size(), Vec2(20, 30));
}

TEST_F(Tweens, TypingCutsNeitherLettersNorTags) {
  const Ref<ui::Text> label = thing->Add<ui::Text>();
  std::string scrambled, old = "<b>Зима</b>";
  // Halfway, two new letters stand before two old ones, and the old tags are gone. Each of these
  // letters takes two bytes in UTF-8, so progress has to be counted in letters.
  tween::TypeText(&owner, old, "Лето", 1).Linear();
  tween::TypeText(label, "<b>Луна</b>", 1).Linear();
  tween::TypeText(&owner, scrambled, "ZOOM", 1, tween::Scramble::Numerals).Linear();
  app.Wait(0.5f);
  EXPECT_EQ(label->text, "<b>Лу</b>");
  EXPECT_EQ(old, "Лема");
  EXPECT_THAT(scrambled, testing::MatchesRegex("ZO[0-9][0-9]"));
}

}  // namespace
}  // namespace engine
