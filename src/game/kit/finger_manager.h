#pragma once

#include "game/kit/finger.h"

namespace Qor_Tutorials {
class FingerTutorial;
}

/// Makes the hint fingers and hands out free ones. A finger dies with the scene in which it was made.
class FingerManager {
 public:
  /// Has run by the time the first scene wakes. Harmless twice.
  static void Init();

  /// One that was used before keeps the parent and scale that it was left with. The caller places and shows it.
  static engine::Ref<Qor_Tutorials::Finger> GetAvaliableFinger();
  /// Busy and hidden. Throws when there is no template.
  static engine::Ref<Qor_Tutorials::Finger> CreateNewFinger();

  static void Add(Qor_Tutorials::FingerTutorial& tutorial);
  /// Stops and forgets those that were added.
  static void KillAll();
};
