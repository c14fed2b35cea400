#pragma once

#include <cstdint>
#include <vector>

#include "engine/device/services/stand_in.h"

namespace engine {

/// The phone's motor. It moves nothing and remembers what it was last told.
///
/// `Failing`: calls throw `std::runtime_error`.
class Vibrator final : public StandIn {
 public:
  static Vibrator& Current();
  Vibrator();

  void Pulse(std::int64_t milliseconds) { Play({0, milliseconds}); }
  /// Milliseconds off and on in turn.
  void Play(std::vector<std::int64_t> pattern);
  void Stop() { Play({}); }

  /// Empty after `Stop`.
  const std::vector<std::int64_t>& LastPattern() const { return pattern_; }
  int CallCount() const { return calls_; }

 private:
  std::vector<std::int64_t> pattern_;
  int calls_ = 0;
};

}  // namespace engine
