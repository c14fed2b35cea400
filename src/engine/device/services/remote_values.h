#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/device/services/stand_in.h"

namespace engine {

/// Values that the maker can change on a server. The "server" is `served`, which starts as the JSON object in the data
/// folder's remote-values.json, if there is one; a member that is not a text is served as its JSON.
///
/// `Failing` or offline: a fetch changes nothing, and still calls back.
class RemoteValues final : public StandIn {
 public:
  using Values = std::map<std::string, std::string, std::less<>>;

  static RemoteValues& Current();
  RemoteValues();

  /// Makes the values that an earlier run fetched the active ones. Calls back on a worker thread.
  void ActivateStored(Callback<> on_done);
  /// Makes the served values the active ones, and stores them. Calls back on a worker thread.
  void Fetch(Callback<> on_done);

  // Among the active values. Empty when the key is missing or its text is not of that kind.
  std::optional<std::string> Text(std::string_view key) const;
  std::optional<std::int64_t> Integer(std::string_view key) const;
  std::optional<bool> Switch(std::string_view key) const;

  /// One of the engine's own settings. Those need no `Fetch`: they arrive by themselves, from the same server,
  /// `kAnswerFrames` after the first use of this class.
  int EngineSetting(std::string_view key, int fallback) const;
  /// Raised on the main thread when they have.
  Event<> on_engine_settings;

  Values served;

 private:
  void ReceiveEngineSettings();

  Values active_;
  Values engine_settings_;
};

}  // namespace engine
