#pragma once

#include "framework/core/agent_event.h"
#include "framework/core/agent_object.h"

namespace Qor {

/// Tells when the screen flips between portrait and landscape.
class OrientationMonitor final : public AgentObject<OrientationMonitor> {
 public:
  /// Takes no subscribers while the screen may not turn both ways.
  static AgentEvent<OrientationMonitor> OnOrientationChanged();

  /// As the screen is now.
  static bool CheckLandscapeOrientation();
  /// As it was last reported.
  static bool IsLandscape();

 private:
  friend class AgentEvent<OrientationMonitor>;

  static bool BeforeSubscribe();
  static void AfterUnsubscribe();

  void OnAgentWake() override;
  void OnFrame() override;

  bool landscape = false;
};

}  // namespace Qor
