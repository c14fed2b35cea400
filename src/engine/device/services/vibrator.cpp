/*
 * Remembers the last vibration pattern and counts the calls; Pulse and Stop go through Play, so
 * they count too.
 */
#include "engine/device/services/vibrator.h"

#include "engine/core/run.h"

namespace engine {
namespace {

PerRun<Vibrator> vibrator;

}  // namespace

Vibrator& Vibrator::Current() { return *vibrator; }

Vibrator::Vibrator() : StandIn("vibration service") {}

void Vibrator::Play(std::vector<std::int64_t> pattern) {
  // Checked first, so a call that throws changes neither pattern nor count.
  ThrowUnlessWorking();
  pattern_ = std::move(pattern);
  ++calls_;
}

}  // namespace engine
