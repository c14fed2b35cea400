#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/scenes/loadable.h"

namespace Qor::SceneManagement {

/// The part of a transition that runs the loadables, one after another, with the bar and the download message.
class LoadResources {
 public:
  using List = std::vector<std::shared_ptr<ILoadable>>;
  /// Where the run-wide list is, reached anew at each step rather than held across frames.
  using Source = List& (*)();

  /// Takes in what is added to the list meanwhile, and leaves it empty.
  static engine::Routine Run(Source loadables);

 private:
  explicit LoadResources(Source loadables);

  /// Null when there is none.
  std::shared_ptr<ILoadable> PickNext();
  engine::Routine HandleLoadable(std::shared_ptr<ILoadable> loadable);
  void UpdateLoadPercent(float progress);
  void HandleMessage(const std::string& bytes);

  Source loadables_;
  /// Those that cannot be run, and would otherwise be picked for ever.
  List skipped_;
  float load_percent = 0;
  float done_percent = 0;
  std::string loading_message;
  bool shows_message_ = false;
};

}  // namespace Qor::SceneManagement
