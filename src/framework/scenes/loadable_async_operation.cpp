/*
 * Wraps an engine job so that the loader can wait for it like any other loadable. Completion and
 * progress are read from the job itself, while Dispose merely marks the wrapper as done and leaves
 * the job alone.
 */
#include "framework/scenes/loadable_async_operation.h"

#include <stdexcept>

#include "framework/scenes/scene_loader_base.h"

namespace Qor {
namespace {

engine::Routine WaitFor(std::shared_ptr<const ILoadable> loadable) {
  while (!loadable->isDone()) co_await engine::NextFrame{};
}

}  // namespace

// The later members read operation, since job has been moved from by then. Starting as disposed
// when there is no job keeps isDone from dereferencing null.
LoadableAsyncOperation::LoadableAsyncOperation(std::shared_ptr<engine::Job> job)
    : operation(std::move(job)),
      disposed(!operation),
      hashCode(operation ? std::to_string(std::hash<engine::Job*>{}(operation.get())) : "") {}

LoadableAsyncOperation& LoadableAsyncOperation::LoadForNextScene() {
  SceneLoaderBase::AddLoadable(shared_from_this());
  return *this;
}

LoadableAsyncOperation& LoadableAsyncOperation::OnComplete(engine::Callback<> onComplete) {
  if (!onComplete) throw std::invalid_argument("onComplete");
  // A disposed wrapper counts as done too, so the callback may run before the job has ended.
  if (isDone()) {
    onComplete();
  } else {
    operation->on_done += std::move(onComplete);
  }
  return *this;
}

engine::Routine LoadableAsyncOperation::GetEnumerator() { return WaitFor(shared_from_this()); }

std::shared_ptr<LoadableAsyncOperation> LoadableExtensions::OnComplete(std::shared_ptr<engine::Job> operation,
                                                                       engine::Callback<> onComplete) {
  auto loadable = std::make_shared<LoadableAsyncOperation>(std::move(operation));
  loadable->OnComplete(std::move(onComplete));
  return loadable;
}

}  // namespace Qor
