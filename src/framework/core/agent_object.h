#pragma once

#include <string_view>
#include <typeinfo>

#include "engine/core/run.h"
#include "framework/core/service_container.h"

namespace Qor {

/// What all agents share, whatever their class.
class AgentBase : public engine::Component {
 public:
  /// Refuses the service container, with an error.
  static void Destroy(engine::Ref<engine::Object> object, float delay = 0);
  static void Destroy(engine::Ref<engine::Component> component, float delay = 0);

 protected:
  /// Empty, with a warning in the name of `agent_class`, when there is no such resource.
  static engine::Ref<engine::Object> LoadPrefab(std::string_view path, const std::type_info& agent_class);
};

/// Base of a service of which there is one: `class KeyListener : public AgentObject<KeyListener>`.
/// The first to wake is the agent until it is destroyed; any other takes itself off its object.
template <class T>
class AgentObject : public AgentBase {
 public:
  /// Empty until something has made it.
  static engine::Ref<T> Instance() { return agent; }

  /// Adds one to the service container unless there is an agent.
  static void CheckAgent() {
    if (!agent) ServiceContainer::AddComponent<T>();
  }

  /// The same by copying a resource template. False when that is missing.
  static bool CheckAgent(std::string_view path) {
    if (agent) return true;
    const auto prefab = LoadPrefab(path, typeid(T));
    return prefab && ServiceContainer::Instantiate(prefab);
  }

  /// The same on the service canvas.
  static bool CheckUIAgent(std::string_view path, bool put_first = false) {
    if (agent) return true;
    const auto prefab = LoadPrefab(path, typeid(T));
    return prefab && ServiceContainer::InstantiateUI(prefab, put_first);
  }

 protected:
  /// Takes the place of `OnWake`, and only in the instance that has become the agent.
  virtual void OnAgentWake() {}

  static inline engine::StaticRef<T> agent;

 private:
  void OnWake() final {
    if (agent) {
      SetEnabled(false);
      Remove();
      return;
    }
    agent.Claim(static_cast<T*>(this));
    OnAgentWake();
  }
};

}  // namespace Qor
