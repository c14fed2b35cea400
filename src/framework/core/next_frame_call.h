#pragma once

#include "framework/core/agent_object.h"

namespace Qor {

/// Calls that run first thing in the next frame, in the order of adding. Any thread may add; but only the main thread
/// makes the agent, and until there is one the calls wait.
class NextFrameCall : public AgentObject<NextFrameCall> {
 public:
  static void Add(engine::Callback<> action);
  /// Unless an equal one is waiting.
  static void AddOneTimeCall(engine::Callback<> action);
  static bool Contains(const engine::Callback<>& action);

  /// Any number of requests in one frame write the file once.
  static void SavePrefs();

 private:
  void OnAgentWake() override;
  void RunQueued();
};

/// No shipped scene places it.
class MainThreadDispatcher final : public NextFrameCall {
 public:
  static void Enqueue(engine::Callback<> action) { Add(std::move(action)); }
};

}  // namespace Qor
