/*
 * Checks the two slicing puzzles, ice and rocks, through real swipes and through the puzzle's own
 * counter. Tests that need a nearly full or full pot raise the count directly with
 * AdjustSliceCount, up to the 36 slices that finish a puzzle. Swipes are kept for what only they
 * can show: which pieces can be cut, where a cut counts and how fast the blade must move.
 */
#include "game/flight/puzzles/slicing/ice.h"
#include "game/flight/puzzles/slicing/rocks.h"
#include "tests/game/flight/puzzles/puzzle_fixture.h"

namespace {

using namespace QorStudio;
using engine::Ref;
using engine::Vec2;
using play::InWorld;

// A cut is recognised by the piece's collider, which is switched off once it is sliced.
bool IsWhole(const SlicePiece& piece) { return piece.Get<engine::Collider>()->IsEnabled(); }

class Slicing : public PuzzleTest {
 protected:
  /// The ice puzzle, in which nothing flies but one piece that hovers at `x`.
  Ref<SlicePiece> LoneIceAt(float x) {
    // Every piece is stopped and parked far below first, since another one crossing the swipe
    // would change the count.
    for (const auto& piece : puzzle->pieces()) {
      piece->Disable();
      piece->GetObject().SetY(-20);
      piece->GetObject().SetActive(true);
    }
    const auto piece = puzzle->pieces().front().As<SliceObject>();
    piece->SpawnObject(0.5f, 0, x, "A", 0);
    return piece;
  }

  void SwipeThrough(const SlicePiece& piece) {
    const Vec2 at = piece.GetObject().XY();
    robot.Drag(InWorld{at - Vec2{0, 2}}, InWorld{at + Vec2{0, 1}}, 0.15f);
  }

  // Only full opacity counts as lit, so a marker still fading in is missed; callers wait 1.1
  // seconds first.
  static long LitMarkers() {
    return std::ranges::count_if(engine::FindAll<engine::Sprite>(), [](const auto& sprite) {
      return sprite->GetObject().IsWithin(*engine::FindObject("Puzzle")) && sprite->color.a == 1;
    });
  }

  Ref<SlicePuzzle> puzzle;
};

TEST_F(Slicing, OnlyASliceOverThePotCounts) {
  puzzle = Open<SlicePuzzle>("GameRefillSliceIce");
  // All three pieces get cut, but only the one within 3 units of the middle counts. It comes last
  // because the count carries over from piece to piece.
  for (const auto& [x, count] : {std::pair{3.05f, 0}, {-3.05f, 0}, {2.95f, 1}}) {
    const auto piece = LoneIceAt(x);
    SwipeThrough(*piece);
    EXPECT_FALSE(IsWhole(*piece)) << x;
    EXPECT_EQ(puzzle->SlicedCount(), count) << x;
  }
  robot.Wait(1.1f);
  EXPECT_EQ(LitMarkers(), 1);
}

TEST_F(Slicing, TheBladeCutsFromNinePixelsAFrame) {
  puzzle = Open<SlicePuzzle>("GameRefillSliceIce");
  const auto blade = robot.Find<SliceBlade>();
  robot.Press(Vec2{300, 300});
  // Half a second is 30 frames, so this moves 8 pixels a frame, and the way back from 540 to 270
  // moves 9.
  robot.MoveTo(Vec2{300 + 8 * 30, 300}, 0.5f);
  EXPECT_FALSE(blade->isActive());
  robot.MoveTo(Vec2{540 - 9 * 30, 300}, 0.5f);
  EXPECT_TRUE(blade->isActive());
  robot.Release();
  EXPECT_FALSE(blade->isActive());
}

TEST_F(Slicing, NothingCountsOnceThePotIsFull) {
  puzzle = Open<SlicePuzzle>("GameRefillSliceIce");
  // One short of full, so that the real swipe below makes the 36th slice and the blade must vanish
  // with the finger still down.
  for (int i = 0; i < 35; ++i) puzzle->AdjustSliceCount();
  const Vec2 at = LoneIceAt(0)->GetObject().XY();
  robot.Press(InWorld{at - Vec2{3, 0}});
  robot.MoveTo(InWorld{at}, 0.1f);
  robot.Frames(2);
  ASSERT_EQ(puzzle->SlicedCount(), 36);
  EXPECT_FALSE(robot.Find<SliceBlade>()->isActive());

  puzzle->AdjustSliceCount();
  robot.Wait(1.1f);
  EXPECT_EQ(puzzle->SlicedCount(), 36);
  EXPECT_EQ(LitMarkers(), 18);
}

TEST_F(Slicing, TheIceIsExplainedOnce) {
  // Has to exist before the scene opens, or the explanation would start unheard.
  const engine::StartedClips clips;
  Open<SlicePuzzle>("GameRefillSliceIce");
  EXPECT_EQ(clips.Count("ice-how"), 1);
}

TEST_F(Slicing, GoingHomeJustBeforeTheVolcanoEndsOnTheMap) {
  puzzle = Open<SlicePuzzle>("GameRefillSliceIce");
  for (int i = 0; i < 36; ++i) puzzle->AdjustSliceCount();
  // Late enough for the move to the next scene to be close, so going back has to win over it.
  robot.Wait(1.8f);
  robot.Back();
  robot.UntilUncovered("Map");
}

TEST_F(Slicing, ARockIsSafeUntilItLeavesItsBelt) {
  puzzle = Open<SlicePuzzle>("GameRefillSliceRock");
  const auto rock = puzzle->pieces().front();
  SwipeThrough(*rock);
  ASSERT_FALSE(rock->IsActive());
  // The swipe went right through the rock, yet its collider is still on because the piece is not
  // active on the belt.
  EXPECT_TRUE(IsWhole(*rock));

  robot.Until("it to be over the cart", [&] { return std::abs(rock->GetObject().XY().x) < 2; });
  SwipeThrough(*rock);
  EXPECT_TRUE(rock->sliced());
  EXPECT_FLOAT_EQ(robot.Find("Load/Fill")->Get<engine::ui::Image>()->FillAmount(), 1.f / 36);
}

TEST_F(Slicing, AFullCartStopsTheBeltsAndDropsTheirRocks) {
  puzzle = Open<SlicePuzzle>("GameRefillSliceRock");
  puzzle->Init();  // which must not leave a second pair of belt sounds
  robot.Wait(1);
  ASSERT_TRUE(Qor::AudioController::IsSoundPlaying("konveeer 1"));
  const Vec2 on_belt = puzzle->pieces().front()->GetObject().XY();
  for (int i = 0; i < 36; ++i) puzzle->AdjustSliceCount();
  EXPECT_FALSE(Qor::AudioController::IsSoundPlaying("konveeer 1"));
  EXPECT_FALSE(Qor::AudioController::IsSoundPlaying("konveeer 2"));

  robot.Wait(1.5f);
  const Vec2 fallen = puzzle->pieces().front()->GetObject().XY() - on_belt;
  // The rock must drop straight down: no sideways drift from a belt that still runs, and more than
  // one unit lower after 1.5 seconds.
  EXPECT_NEAR(fallen.x, 0, 0.01f);
  EXPECT_LT(fallen.y, -1);
  robot.Wait(0.6f);
  EXPECT_TRUE(NextLevel::IsOpen());
}

}  // namespace
