/*
 * Makes the scene loader wait while the store checks for an update. The loader runs the loadable's
 * routine, which asks the platform object and then polls a flag each frame. Reports from the store
 * come back through the platform object, which holds the loadable only weakly, and `Dispose` alone
 * clears the flag that ends the wait.
 */
#include "services/appupdate/in_app_update.h"

#include "engine/core/run.h"
#include "engine/device/services/store.h"
#include "framework/core/qor_debug.h"
#include "framework/core/utils.h"
#include "framework/scenes/loadable_object.h"
#include "framework/scenes/scene_loader_base.h"

namespace Qor::Services {

void InAppUpdate::Init() {
  if (Utils::isEditor()) return;
  SceneLoaderBase::AddLoadable(std::make_shared<InAppUpdateLoadable>(std::make_shared<InAppUpdateAndroid>()));
}

void InAppUpdateLoadable::OnBeginLoadUpdate(std::int64_t total_bytes) {
  totalBytes = total_bytes;
  progress_ = 0;
}

void InAppUpdateLoadable::OnLoadProgressChanged(std::int64_t loadedBytes) {
  // Read once, since the store's thread may change it between the check and the division. With 25
  // of 100 bytes loaded, the progress becomes 0.25.
  const std::int64_t total = totalBytes;
  if (total <= 0) return;
  progress_ = static_cast<float>(static_cast<double>(loadedBytes) / static_cast<double>(total));
  // Built before locking, so that the lock covers just the move.
  std::string text = LoadableObject::BytesToString(loadedBytes, total);
  const std::lock_guard lock(mutex_);
  progressString = std::move(text);
}

std::string InAppUpdateLoadable::GetProgressBytesString() const {
  const std::lock_guard lock(mutex_);
  return progressString;
}

// Ends the wait, whether the store skipped the update, the check failed or the owner gave up. The
// flag is cleared last, so whoever sees `isDone` also finds the platform released. A second call
// changes nothing.
void InAppUpdateLoadable::Dispose() {
  const std::lock_guard lock(mutex_);
  platform.reset();
  isUpdateInProgress.store(false, std::memory_order_release);
}

// Takes the pointer by value: the coroutine's frame keeps the loadable alive between frames.
engine::Routine InAppUpdateLoadable::CheckAndWait(std::shared_ptr<InAppUpdateLoadable> self) {
  self->Check();
  while (!self->isDone()) co_await engine::NextFrame{};
}

void InAppUpdateLoadable::Check() {
  std::unique_lock lock(mutex_);
  // The copy keeps the platform alive during the call even if `Dispose` drops it meanwhile. It is
  // null if `Dispose` came first, and then nothing is asked.
  const auto store = platform;
  // Released before the call, because `Dispose` locks the same mutex, which cannot be locked twice
  // by one thread.
  lock.unlock();
  try {
    if (store) store->CheckForUpdates(shared_from_this());
  } catch (...) {
    QorDebugExtensions::Exception(QorDebug::SceneLoader, "Check app version");
    // A failed check counts as finished; otherwise the loader would wait forever.
    Dispose();
  }
}

void InAppUpdateAndroid::CheckForUpdates(std::shared_ptr<InAppUpdateLoadable> target) {
  // Set before asking, as a report may come at once from another thread.
  loadable = target;
  // The handlers own this object, so it outlives a loadable that has let go of it. The loadable
  // itself is not kept alive by them.
  const auto self = shared_from_this();
  engine::StoreUpdate::Current().Check({
      .on_begin = {engine::WholeRun(), [self](std::int64_t bytes) { self->onBeginLoadAppUpdate(bytes); }},
      .on_progress = {engine::WholeRun(), [self](std::int64_t bytes) { self->onLoadProgressAppUpdated(bytes); }},
      .on_skipped = {engine::WholeRun(), [self] { self->onSkippedAppUpdate(); }},
  });
}

void InAppUpdateAndroid::onBeginLoadAppUpdate(std::int64_t totalBytes) {
  if (const auto target = loadable.lock()) target->OnBeginLoadUpdate(totalBytes);
}

void InAppUpdateAndroid::onLoadProgressAppUpdated(std::int64_t loadedBytes) {
  if (const auto target = loadable.lock()) target->OnLoadProgressChanged(loadedBytes);
}

void InAppUpdateAndroid::onSkippedAppUpdate() {
  // Of the three reports, this is the one that ends the wait.
  if (const auto target = loadable.lock()) target->Dispose();
}

}  // namespace Qor::Services
