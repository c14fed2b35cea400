#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/callback.h"
#include "framework/scenes/loadable.h"

namespace Qor::Services {

/// Values that the maker can change on a server. They are fetched once in a run, from the first use of this class.
class RemoteConfig {
 public:
  /// An array or an object comes as its JSON text.
  using Value = std::variant<std::monostate, bool, std::int64_t, double, std::string>;
  /// In the order of the text.
  using Dictionary = std::vector<std::pair<std::string, Value>>;

  /// Its getters throw for a key that is missing or of another kind.
  class IService : public ILoadable {
   public:
    float progress() const final { return isDone() ? 1 : 0; }
    std::string GetProgressBytesString() const final { return {}; }
    void Dispose() final {}

    /// To be called on the main thread once the service is done. False, and not added, when it is done already.
    virtual bool AddOnUpdated(engine::Callback<> listener) = 0;
    virtual void RemoveOnUpdated(const engine::Callback<>& listener) = 0;

    virtual std::string GetString(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key) const = 0;
    virtual bool GetBool(std::string_view key) const = 0;
    /// Nothing for a text that is no JSON, or is `null`.
    virtual std::optional<Dictionary> GetDictionary(std::string_view key) const = 0;
  };

  /// How a mobile device gets its service. Without one, and on any other device, no key is ever found.
  static void SetServiceMaker(std::shared_ptr<IService> (*make)());
  static const std::shared_ptr<IService>& GetService();

  /// Calls back once the fetch has ended, well or not: at once if it has.
  static void Update(engine::Callback<> callback = {});
  /// Asking starts nothing.
  static bool IsUpdated();
  /// Has the next transition wait for the fetch.
  static void UpdateWhileSceneLoading();

  static std::string GetString(std::string_view key, std::string defaultValue, bool throwOnNotFound = false);
  static int GetInt(std::string_view key, int defaultValue, bool throwOnNotFound = false);
  static bool GetBool(std::string_view key, bool defaultValue, bool throwOnNotFound = false);
  static std::optional<Dictionary> GetDictionary(std::string_view key, std::optional<Dictionary> defaultValue = {},
                                                 bool throwOnNotFound = false);
};

class KeyNotFound : public std::runtime_error {
 public:
  explicit KeyNotFound(std::string_view key) : runtime_error("no remote value of that kind: " + std::string(key)) {}
};

}  // namespace Qor::Services
