#pragma once

#include <string_view>

#include "tests/play/robot.h"

/// A robot's steps through the laboratory's cutscenes, which it only has to watch.
namespace play {

/// The first step of every laboratory road. It sits through the welcome of a first visit, if that comes, and returns
/// when the road's own first scene is uncovered.
void EnterLaboratory(Robot& robot, std::string_view first_scene);

/// Returns when the next scene has woken, still covered.
void WatchCutscene(Robot& robot, std::string_view scene);

}  // namespace play
