/*
 * Adds the components of the pipe, wire, mirror and slicing puzzles to the scene registry, one
 * call for each family.
 */
#include "game/flight/puzzles/register.h"

#include "game/flight/puzzles/mirrors/mini_game_refill_mirrors.h"
#include "game/flight/puzzles/pipes/mini_game_refill_pipes.h"
#include "game/flight/puzzles/pipes/mini_game_refill_wires.h"
#include "game/flight/puzzles/pipes/pipe_panel_button.h"
#include "game/flight/puzzles/slicing/ice.h"
#include "game/flight/puzzles/slicing/rocks.h"

namespace QorStudio {

void RegisterPuzzles(engine::Registry& registry) {
  registry.Add<PipeBase, PipeGrid, PipePanelButton, MiniGameRefillPipes, WireGrid, MiniGameRefillWires>();
  registry.Add<MirrorBase, ReflectionGrid, MiniGameRefillMirrors>();
  // The shared bases SlicePiece, SliceBlade and SlicePuzzle are not added; their fields come in
  // through the Describe of these types.
  registry.Add<SliceObject, SliceTrigger, SliceManager, MiniGameRefillSlice>();
  registry.Add<SliceRockObject, SliceRockTrigger, SliceRockManager, MiniGameRefillRockSlice>();
}

}  // namespace QorStudio
