#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "framework/scenes/loadable.h"

namespace Qor::Services {

class InAppUpdateLoadable;

/// Holds the run's first transition while the store looks for a newer version of the game.
class InAppUpdate {
 public:
  class IPlatform {
   public:
    virtual ~IPlatform() = default;

    /// Reports to `loadable` later, from any thread. Throws when the store cannot be asked.
    virtual void CheckForUpdates(std::shared_ptr<InAppUpdateLoadable> loadable) = 0;
  };

  static void Init();
};

/// The check and its download, as the scene loader sees them. The store writes on its own thread while that reads.
class InAppUpdateLoadable final : public ILoadable, public std::enable_shared_from_this<InAppUpdateLoadable> {
 public:
  explicit InAppUpdateLoadable(std::shared_ptr<InAppUpdate::IPlatform> platform) : platform(std::move(platform)) {}

  void OnBeginLoadUpdate(std::int64_t total_bytes);
  /// Ignored while the size is unknown. A finished download does not end the wait: the store restarts the game.
  void OnLoadProgressChanged(std::int64_t loadedBytes);

  std::string identifier() const override { return "Update application version"; }
  bool isDone() const override { return !isUpdateInProgress.load(std::memory_order_acquire); }
  float progress() const override { return progress_; }
  std::string GetProgressBytesString() const override;
  engine::Routine GetEnumerator() override { return CheckAndWait(shared_from_this()); }
  void Dispose() override;

 private:
  static engine::Routine CheckAndWait(std::shared_ptr<InAppUpdateLoadable> self);
  void Check();

  std::atomic<bool> isUpdateInProgress = true;
  std::atomic<std::int64_t> totalBytes = 0;
  std::atomic<float> progress_ = 0;

  mutable std::mutex mutex_;  // for the two below
  std::shared_ptr<InAppUpdate::IPlatform> platform;
  std::string progressString = "...";
};

/// Asks the phone's store, and listens to it on that one's thread.
class InAppUpdateAndroid final : public InAppUpdate::IPlatform,
                                 public std::enable_shared_from_this<InAppUpdateAndroid> {
 public:
  void CheckForUpdates(std::shared_ptr<InAppUpdateLoadable> target) override;

  void onBeginLoadAppUpdate(std::int64_t totalBytes);
  void onLoadProgressAppUpdated(std::int64_t loadedBytes);
  void onSkippedAppUpdate();

 private:
  std::weak_ptr<InAppUpdateLoadable> loadable;  // which owns this
};

}  // namespace Qor::Services
