#pragma once

#include "tests/play/robot.h"

/// A robot's steps through the two microbe games.
namespace play {

constexpr char kProtectionScene[] = "Microscope_microbiologist_protection";
constexpr char kAttackScene[] = "Microscope_microbiologist_attack";

/// Shoots microbes and feeds their cakes until the popup opens.
void FeedGoodMicrobe(Robot& robot);
/// Steers after the bacteria, until the next scene has woken.
void HuntBacteria(Robot& robot);
/// Holds a finger in the lane of the nearest microbe that looks like the photo, until the bar is full.
void CatchWantedMicrobes(Robot& robot);

/// The whole roads, from the map back to the map.
void PlayLabMicrobes(Robot& robot);
void PlayLabMicrobesReef(Robot& robot);

}  // namespace play
