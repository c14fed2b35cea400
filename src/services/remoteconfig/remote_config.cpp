/*
 * Gives static access to one service per run, made at the first call that needs it. `GetService`
 * uses the registered maker on a mobile device and otherwise falls back on `InvalidService`. The
 * getters go through `Read`, which turns a failed lookup into the caller's default or passes the
 * exception on.
 */
#include "services/remoteconfig/remote_config.h"

#include "engine/core/run.h"
#include "engine/device/device.h"
#include "framework/core/catched_exception.h"
#include "framework/scenes/scene_loader_base.h"

namespace Qor::Services {
namespace {

using IService = RemoteConfig::IService;
using Dictionary = RemoteConfig::Dictionary;

// Counts as done from the start, so `Update` calls back at once and a scene transition has nothing
// to wait for. Its throwing getters lead `Read` to the defaults.
class InvalidService final : public IService {
 public:
  std::string identifier() const override { return "RemoteConfig update"; }
  bool isDone() const override { return true; }
  engine::Routine GetEnumerator() override { return {}; }

  bool AddOnUpdated(engine::Callback<>) override { return false; }
  void RemoveOnUpdated(const engine::Callback<>&) override {}

  std::string GetString(std::string_view key) const override { throw KeyNotFound(key); }
  int GetInt(std::string_view key) const override { throw KeyNotFound(key); }
  bool GetBool(std::string_view key) const override { throw KeyNotFound(key); }
  std::optional<Dictionary> GetDictionary(std::string_view key) const override { throw KeyNotFound(key); }
};

struct State {
  std::shared_ptr<IService> (*make)() = []() -> std::shared_ptr<IService> {
    throw std::runtime_error("RemoteConfigService is not registered");
  };
  std::shared_ptr<IService> service;
};

engine::PerRun<State> state;

// Catches every `std::runtime_error`, so a number too large for `int` gives the fallback just as a
// missing key does.
template <class T>
T Read(T (IService::*get)(std::string_view) const, std::string_view key, T fallback, bool rethrow) {
  try {
    return (*RemoteConfig::GetService().*get)(key);
  } catch (const std::runtime_error&) {
    if (rethrow) throw;
    return fallback;
  }
}

}  // namespace

void RemoteConfig::SetServiceMaker(std::shared_ptr<IService> (*make)()) { state->make = make; }

const std::shared_ptr<IService>& RemoteConfig::GetService() {
  if (!state->service && engine::Device::Current().IsMobile()) {
    TryCall("RemoteConfig", [] { state->service = state->make(); });
  }
  // Also covers a maker that failed. The choice then stands for the run, so `SetServiceMaker` has
  // to come before the first use.
  if (!state->service) state->service = std::make_shared<InvalidService>();
  return state->service;
}

void RemoteConfig::Update(engine::Callback<> callback) {
  // False means that the service is done and has not kept the callback, which would otherwise
  // never be called.
  if (!GetService()->AddOnUpdated(callback)) callback();
}

bool RemoteConfig::IsUpdated() { return state->service && state->service->isDone(); }

void RemoteConfig::UpdateWhileSceneLoading() { SceneLoaderBase::AddLoadable(GetService()); }

std::string RemoteConfig::GetString(std::string_view key, std::string defaultValue, bool throwOnNotFound) {
  return Read(&IService::GetString, key, std::move(defaultValue), throwOnNotFound);
}

int RemoteConfig::GetInt(std::string_view key, int defaultValue, bool throwOnNotFound) {
  return Read(&IService::GetInt, key, defaultValue, throwOnNotFound);
}

bool RemoteConfig::GetBool(std::string_view key, bool defaultValue, bool throwOnNotFound) {
  return Read(&IService::GetBool, key, defaultValue, throwOnNotFound);
}

std::optional<Dictionary> RemoteConfig::GetDictionary(std::string_view key, std::optional<Dictionary> defaultValue,
                                                      bool throwOnNotFound) {
  return Read(&IService::GetDictionary, key, std::move(defaultValue), throwOnNotFound);
}

}  // namespace Qor::Services
