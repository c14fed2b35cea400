#pragma once

#include "engine/core/chance.h"
#include "tests/play/robot.h"

namespace play {

/// A player with no plan. It has dice of its own, so it leaves the game's chance alone.
class Monkey {
 public:
  Monkey(Robot& robot, std::uint64_t seed) : robot_(robot), dice_(seed) {}

  /// One random deed, of at least a frame. Spare fingers may stay on the screen after it.
  void Act();
  /// Takes those off, so that a robot can carry on.
  void LetGo();

  /// Keeps it off the back key and the home buttons, so that it stays in the game where it is.
  bool stays = false;

 private:
  void Tap();
  void Hammer();
  void Hold();
  void Scribble();
  void UseSpareFinger();
  void Interrupt();

  engine::Vec2 Anywhere();
  engine::Vec2 Somewhere();
  engine::Vec2 AnyTarget();

  Robot& robot_;
  engine::Dice dice_;
};

}  // namespace play
