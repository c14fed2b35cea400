#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/net/pack_request.h"
#include "framework/core/safe_event.h"
#include "framework/scenes/loadable_object.h"

namespace Qor {
class WarningPanel;
}

namespace Qor::AssetBundles {

/// Null when a pack could not be had.
using Bundle = std::shared_ptr<engine::Pack>;

/// Fetches one content pack: from an https address through the cache, trying again after errors, or else from a file.
class LoadAssetBundle : public LoadableObject {
 public:
  static constexpr std::string_view analyticsTable = "asset_bundle";
  static constexpr int kDefaultAttempts = 3;

  explicit LoadAssetBundle(std::string url) : LoadableObject(std::move(url)) {}

  /// Once the content server has failed, for the rest of the run.
  static bool isUsingAlternativeServer();

  std::string bundle_url() const { return identifier(); }
  engine::PackHash GetHash() const { return bundle_hash; }
  bool IsCached() const;
  float progress() const override;

  LoadAssetBundle& OnComplete(engine::Callback<Bundle> callback);
  LoadAssetBundle& SetGlobalVersion();
  LoadAssetBundle& SetVersion(std::uint32_t version) { return SetHash({0, 0, 0, version}); }
  /// Zero stands for the global version.
  LoadAssetBundle& SetHash(engine::PackHash hash);
  /// Otherwise it gives up at once when offline, and each failure costs two attempts.
  LoadAssetBundle& SetWaitNetworkReachable(bool wait);
  /// On a phone, a pack that the server no longer has asks for an update of the app, and the load never ends.
  LoadAssetBundle& AllowUpdateApp(bool allow);
  LoadAssetBundle& AllowRestartAfterError(bool allow) { return AllowRestartAfterError(allow ? kDefaultAttempts : 0); }
  LoadAssetBundle& AllowRestartAfterError(int attempts);
  void ClearAllCachedVersions() const;

  /// These let it load again.
  void SetURL(std::string url);
  void Reset();

  /// It is done, or is telling its listeners that it has failed.
  bool IsSpent() const { return isDone() || gave_up_; }
  /// A new one for the same pack with the same rules, and without listeners.
  std::shared_ptr<LoadAssetBundle> Renewed() const;

  /// From the file at its address, before returning.
  Bundle Load();
  void Dispose() override;

  /// Shows or hides a second notice like that of the lost network.
  void HandleWaitServerConnection(bool isShow = true);

  /// Each listener hears of one load.
  SafeEvent<Bundle> OnLoadDone;

 private:
  /// What follows an attempt.
  enum class Next { End, RetryNow, RetryLater, AskForUpdate };

  engine::Routine GetInstruction() override;
  engine::Routine LoadFile();
  engine::Routine Download();
  /// Until the request has ended or the loadable is disposed of. Aborts a request that has stalled, and forgets it.
  engine::Routine Watch();

  Next Judge();
  Next TakePack();
  Next Fail(const std::string& text);
  bool IsBreakOnError(std::string text);
  std::optional<std::string> AlternativeAddress() const;
  static void UseAlternativeServer();

  bool StillWaitReachable() const { return allow_wait_connection && !isDone(); }
  bool StillShowDialog() const;
  static bool IsEditorOrStandalone();
  void HandleNotReachableMessage();

  void BreakLoad(const Bundle& pack);
  void Deliver(const Bundle& pack);

  engine::PackHash bundle_hash;
  bool allow_wait_connection = true;
  bool allow_update_app_dialogue = true;
  int allowed_attempts = kDefaultAttempts;
  int attempts_left = kDefaultAttempts;
  std::string last_error;
  bool cached_version = false;
  bool gave_up_ = false;
  std::shared_ptr<engine::PackRequest> load_operation;
  engine::Ref<WarningPanel> network_panel;
  engine::Ref<WarningPanel> server_panel;
};

}  // namespace Qor::AssetBundles
