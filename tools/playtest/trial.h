#pragma once

#include "engine/scene/app.h"

namespace playtest {

/// What went wrong in all trials together. The log has printed each entry already.
struct Tally {
  int errors = 0;
  int faults = 0;
};

/// One run of the real game, not yet started, whose log is watched to its very end.
class Trial {
 public:
  Trial(const engine::RunSettings& settings, Tally& tally);

  engine::App& App() { return app_; }

 private:
  engine::Tracked listener_;
  engine::App app_;
};

}  // namespace playtest
