/*
 * Polls the watched keys each frame and raises one event for each that went down. Subscribing
 * enables the agent, and it is switched off again when the last subscriber leaves or the key list
 * runs empty. Keys, conditions and subscribers live in a state apart from the agent, so AddKey and
 * RemoveKey also work without one.
 */
#include "framework/core/key_listener.h"

#include <vector>

namespace Qor {
namespace {

struct State {
  SafeEvent<engine::Key> on_key_pressed;
  std::vector<engine::Key> keys_to_check{engine::Key::Back};
  std::vector<bool (*)()> reasons_to_ignore;
};

engine::PerRun<State> state;

}  // namespace

AgentEvent<KeyListener, engine::Key> KeyListener::OnKeyPressed() { return state->on_key_pressed; }

void KeyListener::AddKey(engine::Key key, engine::Callback<engine::Key> on_pressed) {
  std::vector<engine::Key>& keys = state->keys_to_check;
  // Has to come before the key is added: an empty list means that RemoveKey may have switched the
  // agent off, and it is woken only if somebody still listens.
  if (keys.empty() && agent && state->on_key_pressed) agent->SetEnabled(true);
  if (std::ranges::count(keys, key) == 0) keys.push_back(key);
  if (on_pressed) OnKeyPressed() += std::move(on_pressed);
}

void KeyListener::RemoveKey(engine::Key key) {
  std::erase(state->keys_to_check, key);
  if (state->keys_to_check.empty() && agent) agent->SetEnabled(false);
}

void KeyListener::IgnoreKeysWhile(bool (*condition)()) { state->reasons_to_ignore.push_back(condition); }

bool KeyListener::BeforeSubscribe() {
  CheckAgent();
  agent->SetEnabled(true);
  return true;
}

void KeyListener::AfterUnsubscribe() {
  if (!state->on_key_pressed && agent) agent->SetEnabled(false);
}

void KeyListener::OnAgentWake() {
  if (!state->on_key_pressed) SetEnabled(false);
}

void KeyListener::OnFrame() {
  if (std::ranges::any_of(state->reasons_to_ignore, [](auto holds) { return holds(); })) return;
  std::vector<engine::Key> pressed;  // gathered first, since subscribers add and remove keys
  std::ranges::copy_if(state->keys_to_check, std::back_inserter(pressed), engine::input::WentDown);
  // A key that a subscriber removes during this loop is still reported in this frame, since
  // `pressed` is a copy.
  for (const engine::Key key : pressed) state->on_key_pressed.Invoke(key);
}

}  // namespace Qor
