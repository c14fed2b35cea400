#pragma once

#include "game/laboratory/surgery/operating_room_playground.h"
#include "tests/play/robot.h"

/// A robot's steps in the operating room and at the laser.
namespace play {

/// Waits for the scan, taps the organ that blinks, and returns with its hole once the patches stand ready.
engine::Ref<HoleOfOrgane> ZoomInOnTheHole(Robot& robot);
/// The place on the panel that holds the patch with that number.
Spot PatchOnThePanel(int number);
void PatchOneOrgan(Robot& robot);

/// Keeps tapping the microbe that is nearest to the organ, until the countdown is over.
void ZapMicrobes(Robot& robot);

/// The whole roads, from the map back to the map.
void PlayLabOperation(Robot& robot);
void PlayLabLaser(Robot& robot);

}  // namespace play
