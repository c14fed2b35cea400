#pragma once

#include "engine/input/input.h"
#include "framework/core/agent_event.h"
#include "framework/core/agent_object.h"

namespace Qor {

/// Watches a list of keys, at first only the back key, except during a scene transition.
class KeyListener final : public AgentObject<KeyListener> {
 public:
  /// Every subscriber hears every watched key.
  static AgentEvent<KeyListener, engine::Key> OnKeyPressed();

  static void AddKey(engine::Key key, engine::Callback<engine::Key> on_pressed = {});
  static void RemoveKey(engine::Key key);

  /// For a module's `Register…` function: keys are ignored while any such condition holds, as during a scene change.
  static void IgnoreKeysWhile(bool (*condition)());

 private:
  friend class AgentEvent<KeyListener, engine::Key>;

  static bool BeforeSubscribe();
  static void AfterUnsubscribe();

  void OnAgentWake() override;
  void OnFrame() override;
};

}  // namespace Qor
