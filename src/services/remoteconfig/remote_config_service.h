#pragma once

#include <mutex>

#include "engine/device/services/remote_values.h"
#include "services/remoteconfig/remote_config.h"

namespace Qor::Services {

/// Activates the values of an earlier run and then fetches the current ones. Both steps end on a worker thread.
class RemoteConfigService final : public engine::Tracked, public RemoteConfig::IService {
 public:
  /// Throws when the device has no such service.
  RemoteConfigService();

  std::string identifier() const override { return "Remote Config update"; }
  bool isDone() const override;
  engine::Routine GetEnumerator() override;

  bool AddOnUpdated(engine::Callback<> listener) override;
  void RemoveOnUpdated(const engine::Callback<>& listener) override;

  std::string GetString(std::string_view key) const override;
  int GetInt(std::string_view key) const override;
  bool GetBool(std::string_view key) const override;
  std::optional<RemoteConfig::Dictionary> GetDictionary(std::string_view key) const override;
  /// The dictionary in the text of the value `key`: nothing for text that is no JSON, or is `null`, and `KeyNotFound`
  /// for other JSON that is not an object.
  static std::optional<RemoteConfig::Dictionary> DictionaryOf(std::string_view key, std::string_view text);

 private:
  void Fetch();
  void HandOff();

  engine::RemoteValues& remote = engine::RemoteValues::Current();

  mutable std::mutex mutex_;  // guards the two below, so that no listener falls between them
  bool done_ = false;
  engine::Event<> OnUpdated;
};

}  // namespace Qor::Services
