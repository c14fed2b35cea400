/*
 * Plays a server of text values with two JSON files in the data folder: one starts off what is
 * served, the other keeps what was last fetched. Fetch copies the served values into the active
 * ones and the second file, which ActivateStored reads back. The engine's settings are a separate
 * copy that the constructor asks for, so neither call changes them.
 */
#include "engine/device/services/remote_values.h"

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/core/text.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

/// Writing JSON back out recurses, so a file must not nest without end.
constexpr int kDeepestValue = 32;
/// Remote values are a few short texts: a file far larger is damaged.
constexpr std::uintmax_t kLargestValues = 1 << 20;

PerRun<RemoteValues> remote_values;

fs::path ServedFile() { return Run::Current().Settings().data_dir / "remote-values.json"; }
fs::path StoredFile() { return Run::Current().Settings().data_dir / "remote-values-fetched.json"; }

RemoteValues::Values ReadValues(const fs::path& file) {
  const auto text = ReadFile(file, kLargestValues);
  if (!text) return {};
  // With exceptions off, broken JSON gives a discarded value, which the object test below turns
  // away.
  const Json json = Json::parse(
      *text, [](int depth, auto, auto&) { return depth < kDeepestValue; }, false);
  if (!json.is_object()) {
    log::Warning("{} is passed over: it is not a JSON object", file.string());
    return {};
  }
  RemoteValues::Values values;
  // Texts go in without their quotes, other members as compact JSON: "a" gives a, and [1, 2] gives
  // [1,2].
  for (const auto& [key, value] : json.items())
    values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  return values;
}

void Store(const RemoteValues::Values& values) {
  const std::string text = Json(values).dump(2, ' ', false, Json::error_handler_t::replace);
  // An unchanged set is not written again. An empty set makes no file where there is none, since
  // it too is written as {}.
  if (ReadFile(StoredFile(), kLargestValues).value_or("{}") == text) return;
  if (const auto error = WriteFileAtomically(StoredFile(), text)) {
    log::Warning("cannot store the remote values: {}", error.message());
  }
}

}  // namespace

RemoteValues& RemoteValues::Current() { return *remote_values; }

RemoteValues::RemoteValues() : StandIn("remote values service"), served(ReadValues(ServedFile())) {
  Answer(Thread::Main, {this, &RemoteValues::ReceiveEngineSettings});
}

void RemoteValues::ActivateStored(Callback<> on_done) {
  ThrowIfMissing();
  // Both answers fall due in the same frame and come in this order, so the values are in place
  // when on_done runs.
  Answer(Thread::Main, {this, [this] { active_ = ReadValues(StoredFile()); }});
  Answer(Thread::Worker, std::move(on_done));
}

void RemoteValues::Fetch(Callback<> on_done) {
  ThrowIfMissing();
  Answer(Thread::Main, {this, [this] {
                          // The server's reach and its values are looked at when the answer falls
                          // due, not when Fetch is called.
                          if (CanReachServer()) Store(active_ = served);
                        }});
  Answer(Thread::Worker, std::move(on_done));
}

std::optional<std::string> RemoteValues::Text(std::string_view key) const {
  const auto found = active_.find(key);
  return found == active_.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::int64_t> RemoteValues::Integer(std::string_view key) const {
  return ParseNumber<std::int64_t>(Trim(Text(key).value_or("")));
}

// Case and outer spaces do not count, so " TRUE " is true; a text such as "yes" gives none.
std::optional<bool> RemoteValues::Switch(std::string_view key) const {
  const std::string text = ToLower(Trim(Text(key).value_or("")));
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return std::nullopt;
}

// The fallback also stands in for a text that is no number, and for every key until the settings
// have arrived.
int RemoteValues::EngineSetting(std::string_view key, int fallback) const {
  const auto found = engine_settings_.find(key);
  return found == engine_settings_.end() ? fallback : ParseNumber<int>(Trim(found->second)).value_or(fallback);
}

void RemoteValues::ReceiveEngineSettings() {
  if (!CanReachServer()) return;
  // Set before the event, so that its listeners already read the new values.
  engine_settings_ = served;
  on_engine_settings.RaiseGuarded("the arrival of remote settings");
}

}  // namespace engine
