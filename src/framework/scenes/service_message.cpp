/*
 * Shows one line of text on a single shared agent, until a delay runs out or Hide is called. Show
 * makes sure there is an agent, replaces any pending hide and sets the text. If waking found no
 * text component, message stays null and the setters do nothing.
 */
#include "framework/scenes/service_message.h"

namespace Qor {

void ServiceMessage::OnAgentWake() {
  if (&GetObject() != ServiceContainer::gameObject().Get()) message = GetObject().GetInChildren<engine::ui::Text>();
}

ServiceMessage& ServiceMessage::Show(std::string message, float duration) {
  if (!CheckUIAgent("ServiceMessage")) CheckAgent();
  if (agent->is_empty_prefab()) return *agent;
  agent->GetObject().SetActive(true);
  // A hide left over from the previous message would cut this one short. It must be cancelled
  // before the new one is scheduled.
  agent->CancelCalls();
  if (duration > 0) Hide(duration);
  return agent->SetMessage(std::move(message));
}

void ServiceMessage::Hide(float delay) {
  if (!agent) return;
  if (delay > 0) {
    agent->CallLater({agent.Get(), &ServiceMessage::HideMessage}, delay);
  } else {
    agent->HideMessage();
  }
}

void ServiceMessage::HideMessage() {
  if (!is_empty_prefab()) GetObject().SetActive(false);
}

ServiceMessage& ServiceMessage::SetPosition(engine::TextAlign anchor) {
  if (is_empty_prefab()) return *this;
  const int column = static_cast<int>(anchor) % 3;
  const int row = static_cast<int>(anchor) / 3;
  // Value 0 gives (0, 1); value 5 is column 2, row 1 and gives (1, 0.5).
  const engine::Vec2 point = engine::Vec2(column, 2 - row) * 0.5f;
  const auto rect = engine::ui::Rect::Of(GetObject());
  rect->SetPivot(point);
  rect->SetAnchors(point, point);
  return *this;
}

ServiceMessage& ServiceMessage::SetAlligment(engine::TextAlign anchor) {
  if (!is_empty_prefab()) message->align = anchor;
  return *this;
}

ServiceMessage& ServiceMessage::SetMessage(std::string text) {
  if (!is_empty_prefab()) message->SetText(std::move(text));
  return *this;
}

}  // namespace Qor
