#pragma once

#include "framework/core/agent_object.h"

namespace Qor {

/// Runs routines for those who are no component: until the active scene ends (`bindOnScene`), or for the whole run.
class CoroutineHandler final : public AgentObject<CoroutineHandler> {
 public:
  /// The runner that dies with its scene.
  class ForThisScene final : public engine::Component {};

  using WaitRealtime = engine::RealSeconds;

  /// Runs the first step now.
  static engine::Routine Start(engine::Routine routine, bool bindOnScene);
  static engine::Routine Start(engine::Wait instruction, engine::Callback<> callback, bool bindOnScene,
                               bool repeating = false);
  static engine::Routine StartOnScene(engine::Routine routine) { return Start(std::move(routine), true); }

  /// A routine, not yet started, that waits and then calls back; a repeating one until the callback's owner is dead.
  static engine::Routine InstructionCallback(engine::Wait instruction, engine::Callback<> callback,
                                             bool repeating = false);

  /// Harmless for an empty or finished one.
  static void Stop(const engine::Routine& routine) { routine.Stop(); }
  static void StopAllOnScene();
};

class CoroutineExtensions {
 public:
  static void Kill(const engine::Routine& routine) { CoroutineHandler::Stop(routine); }

  /// Calls back once that routine has ended.
  static engine::Routine OnComplete(engine::Routine routine, engine::Callback<> complete, bool bindOnScene) {
    return CoroutineHandler::Start(std::move(routine), std::move(complete), bindOnScene);
  }
};

}  // namespace Qor
