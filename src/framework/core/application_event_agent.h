#pragma once

#include "framework/core/agent_event.h"
#include "framework/core/agent_object.h"

namespace Qor {

/// Passes on what happens to the program as a whole, and saves the preferences when it quits.
class ApplicationEventAgent final : public AgentObject<ApplicationEventAgent> {
 public:
  /// True on going to the background.
  static AgentEvent<ApplicationEventAgent, bool> OnPause();
  /// True on gaining the focus.
  static AgentEvent<ApplicationEventAgent, bool> OnFocus();
  static AgentEvent<ApplicationEventAgent> OnQuit();

 private:
  template <class, class...>
  friend class AgentEvent;

  static bool BeforeSubscribe();

  void OnAgentWake() override;
};

}  // namespace Qor
