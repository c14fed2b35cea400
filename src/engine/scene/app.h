#pragma once

#include "engine/core/clock.h"
#include "engine/core/run.h"
#include "engine/scene/registry.h"

namespace engine {

/// A run of the game. It has no window and no pace of its own: the program, a robot or a test calls `Frame`.
class App {
 public:
  using Setup = void (*)(Registry&);

  App(RunSettings settings, Setup setup);
  /// Raises the quit event, destroys all objects and saves the preferences.
  ~App();

  /// Runs the start-up hooks around the opening of a scene, by default the project's first. Throws a `ContentError`
  /// when that is missing or broken.
  void Start(std::string_view scene = {});

  /// Does nothing in the background.
  void Frame(float real_seconds = clock::kFrame);

 private:
  Run run_;
};

}  // namespace engine
