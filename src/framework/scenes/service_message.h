#pragma once

#include <string>

#include "engine/ui/text.h"
#include "framework/core/agent_object.h"

namespace Qor {

/// A line of text above the other overlays. Without its template it shows nothing. Times are seconds of game time.
class ServiceMessage final : public AgentObject<ServiceMessage> {
 public:
  /// With a `duration` of 0 it stays until `Hide`.
  static ServiceMessage& Show(std::string message, float duration);
  static void Hide(float delay);

  void HideMessage();
  /// That point of the message goes to the same point of the screen.
  ServiceMessage& SetPosition(engine::TextAlign anchor);
  ServiceMessage& SetAlligment(engine::TextAlign anchor);
  ServiceMessage& SetMessage(std::string text);

 private:
  void OnAgentWake() override;
  bool is_empty_prefab() const { return !message; }

  engine::Ref<engine::ui::Text> message;
};

}  // namespace Qor
