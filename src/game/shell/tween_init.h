#pragma once

namespace Qor {

/// Holds all tweens, also those in real time, while the game is paused. Resuming plays every tween that was found
/// paused, whoever had paused it.
class TweenInit {
 public:
  static void InitDefault();

 private:
  static void OnPause(bool paused);
};

}  // namespace Qor
