#pragma once

namespace Qor {

class SplashMovie {
 public:
  /// The start-up hook that plays the settings' movie, if they name one. It is their first reader at the latest.
  static void Play();
};

}  // namespace Qor
