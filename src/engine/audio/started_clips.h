#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/mixer.h"

namespace engine {

/// For tests and robots: notes every clip that a speaker starts while this lives, muted or not.
class StartedClips final : public Tracked {
 public:
  StartedClips() { Mixer::Get().on_start += {this, &StartedClips::Note}; }
  StartedClips(const StartedClips&) = delete;

  /// In the order of their starts.
  const std::vector<std::string>& Names() const { return names_; }
  int Count(std::string_view name) const { return static_cast<int>(std::ranges::count(names_, name)); }
  void Clear() { names_.clear(); }

 private:
  void Note(const Speaker& speaker) { names_.push_back(speaker.GetClip().Name()); }

  std::vector<std::string> names_;
};

}  // namespace engine
