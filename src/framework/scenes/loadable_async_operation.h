#pragma once

#include <memory>

#include "engine/core/job.h"
#include "framework/scenes/loadable.h"

namespace Qor {

/// One of the engine's jobs as a loadable. Make it with `std::make_shared`.
class LoadableAsyncOperation final : public ILoadable, public std::enable_shared_from_this<LoadableAsyncOperation> {
 public:
  /// Without a job it is done from the start.
  explicit LoadableAsyncOperation(std::shared_ptr<engine::Job> job);

  LoadableAsyncOperation& LoadForNextScene();
  /// Calls back at once when it is done already. Throws for an empty callback.
  LoadableAsyncOperation& OnComplete(engine::Callback<> onComplete);

  std::string identifier() const override { return hashCode; }
  bool isDone() const override { return disposed || operation->IsDone(); }
  float progress() const override { return operation ? operation->Progress() : 1; }
  std::string GetProgressBytesString() const override { return {}; }
  engine::Routine GetEnumerator() override;
  void Dispose() override { disposed = true; }
  void Reset() { disposed = !operation; }

 private:
  std::shared_ptr<engine::Job> operation;
  bool disposed;
  std::string hashCode;
};

class LoadableExtensions {
 public:
  static std::shared_ptr<LoadableAsyncOperation> OnComplete(std::shared_ptr<engine::Job> operation,
                                                            engine::Callback<> onComplete);
};

}  // namespace Qor
