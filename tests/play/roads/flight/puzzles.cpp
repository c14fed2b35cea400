/*
 * Solves the puzzles between a flight and its finale by reading the answer from the puzzle's own
 * state and giving it by touch. Pipes and wires share a routine that fills a grid cell by cell,
 * ice and rocks share one that swipes through pieces over a pot, and mirrors are tapped one after
 * another until they are right. Pipes, mirrors and rocks go on to pass a popup, while wires and
 * ice end with the puzzle's last touch.
 */
#include "tests/play/roads/flight/puzzles.h"

#include "game/flight/puzzles/mirrors/reflection_grid.h"
#include "game/flight/puzzles/pipes/pipe_panel_button.h"
#include "game/flight/puzzles/slicing/slice_puzzle.h"
#include "tests/play/roads/shell.h"

namespace play {
namespace {

using engine::Ref;
using engine::Vec2;
using namespace QorStudio;

constexpr int kMostSwipes = 300;

/// The one with the shape that the outlined cell shows.
Ref<PipePanelButton> MatchingButton(const PipeGrid& grid) {
  for (const auto& button : engine::FindAll<PipePanelButton>()) {
    if (button->type() == grid.SelectedPipe().currentPipe().type) return button;
  }
  throw Stuck("no button matches the outlined cell");
}

void FillNetwork(Robot& robot, std::string_view shot) {
  const auto grid = robot.Find<PipeGrid>();
  // MatchingButton throws when it finds no button, so there has to be one before it is asked.
  robot.Find<PipePanelButton>();
  robot.UntilStill(MatchingButton(*grid));
  const std::size_t cells = grid->mapLine().size();
  // One tap per cell. The button is matched again each time, because the outline is expected to
  // have moved on to the next cell; a tap that went astray shows up in the check for the win
  // below.
  for (std::size_t filled = 0; filled < cells; ++filled) {
    robot.Wait(0.3f);
    if (filled == cells / 2) robot.Shot(shot);
    robot.Tap(MatchingButton(*grid));
  }
  if (!grid->IsWon()) throw Stuck("the network is not complete");
}

/// A whole piece that is in sight and well over the pot.
Ref<SlicePiece> PieceToSlice(const SlicePuzzle& puzzle) {
  for (const auto& piece : puzzle.pieces()) {
    const Vec2 at = piece->GetObject().XY();
    const bool whole = piece->IsActive() && piece->Get<engine::Collider>()->IsEnabled();
    // The pot is asked about twice the piece's x, so a piece at 1.5 passes only if 3 would. The
    // point half a unit above it has to be on the screen too.
    if (whole && puzzle.IsUnderPot(2 * at.x) && at.y > -1 && Spot(InWorld{at + Vec2{0, 0.5f}}).IsOnScreen()) {
      return piece;
    }
  }
  return {};
}

void FillPot(Robot& robot, std::string_view shot) {
  constexpr Vec2 kReach{2, 0};
  const auto puzzle = robot.Find<SlicePuzzle>();
  // The puzzle's own end stops the loop, so a swipe that misses costs nothing but one of the 300.
  for (int swipe = 0; puzzle->IsActive(); ++swipe) {
    if (swipe == kMostSwipes) throw Stuck("swipes do not fill the pot");
    robot.Until("a piece over the pot", [&] { return bool{PieceToSlice(*puzzle)}; });
    const Vec2 at = PieceToSlice(*puzzle)->GetObject().XY();
    // The stroke runs from two units left of the piece to two units right of it, so it still
    // crosses a piece that has drifted a little.
    robot.Press(InWorld{at - kReach});
    robot.MoveTo(InWorld{at + kReach}, 0.15f);
    if (swipe == SlicePuzzle::REQUIRED_SLICE_COUNT / 2) robot.Shot(shot);
    robot.Release();
  }
}

}  // namespace

void PlayPipes(Robot& robot) {
  robot.UntilUncovered("GameRefillPipes");
  robot.Shot("pipes-arrival");
  robot.Wait(2);
  FillNetwork(robot, "pipes");
  robot.Wait(3.5f);
  robot.Shot("pipes-car");
  PassNextLevel(robot);
}

void PlayWires(Robot& robot) {
  robot.UntilUncovered("GameRefillWires");
  FillNetwork(robot, "wires");
}

void PlayMirrors(Robot& robot) {
  robot.UntilUncovered("GameRefillMirrors");
  const auto grid = robot.Find<ReflectionGrid>();
  robot.Find<MirrorBase>();
  for (const MirrorElement& element : grid->elements()) {
    const Ref<MirrorBase> mirror = grid->mirrorsLink()[element.slot];
    // The middle element is known by its address, as the loop keeps no index.
    if (&element == &grid->elements()[grid->elements().size() / 2]) robot.Shot("mirrors");
    // A mirror that is already right gets no tap, and once the grid is won the rest are left
    // alone. A mirror still wrong after three taps is stuck.
    for (int taps = 0; !mirror->Check() && !grid->IsWon(); ++taps) {
      if (taps == 3) throw Stuck("taps do not turn the mirror at " + element.slot.ToString());
      robot.Tap(mirror);
      // Check is read again only when the turn is over.
      robot.Until("the mirror to turn", [&] { return !mirror->IsBusy(); });
    }
  }
  robot.Wait(1);
  robot.Shot("mirrors-won");
  PassNextLevel(robot);
}

void PlayIce(Robot& robot) {
  robot.UntilUncovered("GameRefillSliceIce");
  FillPot(robot, "ice");
}

void PlayRocks(Robot& robot) {
  robot.UntilUncovered("GameRefillSliceRock");
  FillPot(robot, "rocks");
  PassNextLevel(robot);
}

}  // namespace play
