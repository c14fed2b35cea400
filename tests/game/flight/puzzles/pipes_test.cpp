/*
 * Tests the pipe puzzle, where the player fills a network cell by cell by picking the button whose
 * shape fits the selected cell. Generated networks are checked for leaks and for the buttons
 * offered; the other tests tap or drag buttons and watch the selected pipe, the hint, the clips
 * and the view. Button(true) is looked up anew for each cell, since the fitting shape changes as
 * the selection moves on.
 */
#include <set>

#include "engine/core/screen.h"
#include "game/flight/puzzles/pipes/pipe_panel_button.h"
#include "game/kit/get_screen.h"
#include "tests/game/flight/puzzles/puzzle_fixture.h"

namespace {

using namespace QorStudio;
using engine::Ref;
using Qor_Tutorials::Finger;

class Pipes : public PuzzleTest {
 protected:
  // The first button that fits the selected cell, or one that does not; an empty reference if
  // there is none.
  Ref<PipePanelButton> Button(bool matching) const {
    for (const auto& button : engine::FindAll<PipePanelButton>()) {
      if (grid->CheckPipeType(button->type()) == matching) return button;
    }
    return {};
  }

  /// Joined pipes lead from the start to every cell, and no pipe opens onto one that is closed on that side.
  void ExpectWatertight() const {
    // A flood fill from the start. A cell joins only if both pipes open onto their shared side,
    // and it is queued only when newly inserted, so loops in the network cannot keep the search
    // going.
    std::set reached{grid->mapLine().front()};
    int open_ends = 0;
    for (std::vector pending{grid->mapLine().front()}; !pending.empty();) {
      const CellSlot slot = pending.back();
      pending.pop_back();
      for (const Direction side : kSides) {
        if (!Opens(slot, side)) continue;
        if (!Opens(slot.Beside(side), Opposite(side))) {
          ++open_ends;
        } else if (reached.insert(slot.Beside(side)).second) {
          pending.push_back(slot.Beside(side));
        }
      }
    }
    EXPECT_EQ(reached.size(), grid->mapLine().size());
    EXPECT_EQ(open_ends, 2) << "one for each cap";
  }

  bool Opens(CellSlot slot, Direction side) const {
    // Directions are bit flags: a side is open if adding it changes nothing. A pipe open at top
    // and bottom would gain a bit from the left side, so it is closed there. An empty cell opens
    // nowhere.
    const Ref<PipeBase> cell = grid->pipes()[slot];
    return cell && (cell->direction() | side) == cell->direction();
  }

  Ref<PipeGrid> grid = Open<PipeGrid>("GameRefillPipes");
};

TEST_F(Pipes, EveryNetworkIsWatertightAndHasOneButtonForEachOfItsShapes) {
  for (int round = 0; round < 400 && !HasFailure(); ++round) {
    if (round == 200) {
      app.Restart();
      grid = Open<PipeGrid>("GameRefillWires");  // which starts anywhere on the border
    }
    grid->Build();
    app.Frames();
    ExpectWatertight();
    EXPECT_EQ(grid->mapLine().back(), (CellSlot{4, 2}));

    // A multiset keeps duplicates, so a shape offered on two buttons fails the count of exactly
    // one.
    std::multiset<Pipe::Type> offered;
    for (const auto& button : engine::FindAll<PipePanelButton>()) offered.insert(button->type());
    EXPECT_GE(offered.size(), 5u);
    for (const auto& [slot, cell] : grid->pipes().All()) EXPECT_EQ(offered.count(cell->currentPipe().type), 1u);
  }
}

TEST_F(Pipes, AWrongPressOnlyPutsOffTheHint) {
  robot.Tap(Button(false));
  EXPECT_EQ(grid->SelectedPipe().slot(), grid->mapLine().front());
  EXPECT_FALSE(grid->SelectedPipe().isFinished());

  // The hint comes after about five seconds. It is absent at 4.7 and present at 5.2, counted from
  // the wrong press, over the button that fits.
  robot.Wait(4.7f);
  EXPECT_FALSE(engine::FindFirst<Finger>());
  robot.Wait(0.5f);
  EXPECT_EQ(robot.Find<Finger>(0)->GetObject().XY(), Button(true)->GetObject().XY());
  robot.Tap(Button(true));
  EXPECT_FALSE(engine::FindFirst<Finger>());
}

TEST_F(Pipes, ADraggedButtonComesBackAndASecondDragMovesNothing) {
  const auto dragged = Button(false), other = Button(true);
  const engine::Vec2 home = dragged->GetObject().XY();
  const Ref<engine::Object> panel = other->GetObject().Parent();
  robot.Press(dragged);
  robot.MoveTo(play::InWorld{{1, 2}});
  robot.Frames();
  EXPECT_LT(glm::distance(dragged->GetObject().XY(), {1, 2}), 0.05f);

  // Calls the handlers directly while the first button is still held, as a second finger would.
  // The other button must keep its parent and its place on the panel.
  other->OnDragStart({});
  other->OnDrag({});
  other->OnDragEnd({});
  EXPECT_EQ(other->GetObject().Parent(), panel);
  EXPECT_LT(other->GetObject().XY().y, -3);

  robot.Release();
  robot.Frames(2);
  EXPECT_LT(glm::distance(dragged->GetObject().XY(), home), 0.01f);
  EXPECT_FALSE(grid->SelectedPipe().isFinished());
}

TEST_F(Pipes, OnceWonThereIsNoSecondEndingAndNoHint) {
  const engine::StartedClips clips;
  Ref<PipePanelButton> last;
  // Each tap on the fitting button fills one cell, so as many taps as there are cells win the
  // puzzle.
  for (std::size_t i = 0; i < grid->mapLine().size(); ++i) robot.Tap(last = Button(true));
  robot.Tap(last);
  // Longer than the hint's delay, so a hint that survived the win would be seen.
  robot.Wait(6);
  EXPECT_EQ(clips.Count("trevoga"), 1);
  EXPECT_EQ(clips.Count("trubi"), std::ssize(grid->mapLine()));
  EXPECT_FALSE(engine::FindFirst<Finger>());
  EXPECT_TRUE(NextLevel::IsOpen());
}

TEST_F(Pipes, AtTheCarTheViewLeavesTheBoardBehindOnAWideScreenToo) {
  for (const engine::Pixels& size : {engine::Pixels{1024, 768}, {1280, 720}, {1600, 720}}) {
    engine::screen::Resize(size);
    grid = Open<PipeGrid>("GameRefillPipes");
    for (std::size_t i = 0; i < grid->mapLine().size(); ++i) robot.Tap(Button(true));
    const auto hose = robot.Find("Hose")->Get<engine::Rig>();
    ASSERT_TRUE(app.Until([&] { return hose->CurrentClip() == "BreakUp"; }, 6));  // once the view is at the car
    EXPECT_GE(GetScreen::left(), 3.79f) << size.x << " wide: the board shows at the left edge";
    // The view centres on x 11.5 unless its left edge would then fall below 3.8. That limit takes
    // over once the view is wider than 15.4 units, twice the 7.7 between them.
    EXPECT_NEAR(GetScreen::left(), std::max(11.5f - GetScreen::width() / 2, 3.8f), 0.01f)
        << size.x << " wide: the view goes no further than it must";
  }
  // The screen size is shared, so it is put back for the tests that follow.
  engine::screen::Resize({1280, 720});
}

}  // namespace
