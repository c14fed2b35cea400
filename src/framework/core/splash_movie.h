#pragma once

namespace Qor {

class SplashMovie {
 public:
  /// The start-up hook that loads the settings and plays their movie, if they name one. The first transition waits for
  /// it.
  static void Play();
};

}  // namespace Qor
