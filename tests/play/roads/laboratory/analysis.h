#pragma once

#include <vector>

#include "game/laboratory/analysis/glassware.h"
#include "tests/play/robot.h"

/// A robot's steps from the sample to the cure. Each begins by waiting for its scene.
namespace play {

/// Returns at the flash.
void PhotographMicrobe(Robot& robot);

/// The tubes that look like the recipe's two bottles come first, and then the others.
std::vector<engine::Ref<Deepmora::TestTube>> TubesByRecipe(Robot& robot);
/// Once the table takes a tap.
void TapWhenReady(Robot& robot, const Spot& spot);
/// Makes one mistake first. Returns after the last shake.
void MixMedicine(Robot& robot);

/// Returns as the popup opens.
void DripMedicine(Robot& robot);

/// The whole roads, from the map back to the map.
void PlayLabMedicine(Robot& robot);
void PlayLabMedicineReef(Robot& robot);

}  // namespace play
