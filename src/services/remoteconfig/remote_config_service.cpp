/*
 * Chains two asynchronous steps: stored values are activated, then `Fetch` asks for current ones,
 * and `HandOff` marks the end and passes the listeners to `NextFrameCall`. The mutex covers the
 * finished flag and the listeners, which worker and main thread share. The getters read from
 * `remote` and throw where it has no fitting value.
 */
#include "services/remoteconfig/remote_config_service.h"

#include <nlohmann/json.hpp>

#include "framework/core/next_frame_call.h"

namespace Qor::Services {
namespace {

using Json = nlohmann::ordered_json;

/// Writing JSON back out recurses, so what a server sends must not nest without end.
constexpr int kDeepestValue = 32;

template <class T>
T Found(std::optional<T> value, std::string_view key) {
  if (!value) throw KeyNotFound(key);
  return std::move(*value);
}

// Integers are tested before numbers in general, which include them; otherwise 5 would arrive as
// the double 5.0. Strings are taken as they are, since `dump` would add quotes.
RemoteConfig::Value ValueOf(const Json& json) {
  if (json.is_null()) return {};
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_number_integer()) return json.get<std::int64_t>();
  if (json.is_number()) return json.get<double>();
  return json.is_string() ? json.get<std::string>() : json.dump();
}

}  // namespace

RemoteConfigService::RemoteConfigService() {
  NextFrameCall::CheckAgent();  // the worker thread cannot make it
  remote.ActivateStored({this, &RemoteConfigService::Fetch});
}

bool RemoteConfigService::isDone() const {
  const std::lock_guard lock(mutex_);
  return done_;
}

engine::Routine RemoteConfigService::GetEnumerator() {
  while (!isDone()) co_await engine::NextFrame{};
}

bool RemoteConfigService::AddOnUpdated(engine::Callback<> listener) {
  // One lock spans the test and the adding. Were it released between them, `HandOff` could take
  // the listeners away first and leave this one uncalled.
  const std::lock_guard lock(mutex_);
  if (!done_) OnUpdated += std::move(listener);
  return !done_;
}

void RemoteConfigService::RemoveOnUpdated(const engine::Callback<>& listener) {
  const std::lock_guard lock(mutex_);
  OnUpdated -= listener;
}

std::string RemoteConfigService::GetString(std::string_view key) const { return Found(remote.Text(key), key); }

int RemoteConfigService::GetInt(std::string_view key) const {
  const std::int64_t value = Found(remote.Integer(key), key);
  // 3000000000 does not fit a 32-bit `int` and throws rather than wrapping round to a negative
  // number.
  if (!std::in_range<int>(value)) throw std::overflow_error(fmt::format("the remote value {} is too large", key));
  return static_cast<int>(value);
}

bool RemoteConfigService::GetBool(std::string_view key) const { return Found(remote.Switch(key), key); }

std::optional<RemoteConfig::Dictionary> RemoteConfigService::GetDictionary(std::string_view key) const {
  return DictionaryOf(key, GetString(key));
}

std::optional<RemoteConfig::Dictionary> RemoteConfigService::DictionaryOf(std::string_view key, std::string_view text) {
  // Drops values nested 32 or more levels below the top and keeps the rest of the text.
  const auto is_shallow = [](int depth, auto, auto&) { return depth < kDeepestValue; };
  // With `false` a syntax error gives a discarded value instead of an exception.
  const Json json = Json::parse(text, is_shallow, false);
  if (json.is_discarded() || json.is_null()) return std::nullopt;
  if (!json.is_object()) throw KeyNotFound(key);
  RemoteConfig::Dictionary dictionary;
  for (const auto& [name, value] : json.items()) dictionary.emplace_back(name, ValueOf(value));
  return dictionary;
}

void RemoteConfigService::Fetch() { remote.Fetch({this, &RemoteConfigService::HandOff}); }

void RemoteConfigService::HandOff() {
  std::unique_lock lock(mutex_);
  done_ = true;
  // Empties the member, so each listener is handed on once; `RemoveOnUpdated` no longer reaches
  // those taken here.
  const engine::Event<> listeners = std::exchange(OnUpdated, {});
  lock.unlock();
  if (listeners) NextFrameCall::Add({this, [listeners] { listeners(); }});
}

}  // namespace Qor::Services
