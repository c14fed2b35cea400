/*
 * Keeps a run's game, real and physics time in one record. Once a frame `BeginFrame` moves the
 * clocks on; `NextPhysicsStep` is then called until it answers false, so physics time catches up
 * in fixed steps. During a step, `PreciseTime` and `Delta` give the step's values.
 */
#include "engine/core/clock.h"

#include <ctime>

#include "engine/core/run.h"

namespace engine::clock {
namespace {

using namespace std::chrono;

constexpr auto kFixedNoon = sys_days{2026y / June / 1} + 12h;

struct Clock {
  double time = 0;
  double real_time = 0;
  double physics_time = 0;
  float delta = kFrame;
  float real_delta = kFrame;
  float scale = 1;
  std::int64_t frame = 0;
  bool in_physics_step = false;
  seconds skipped{};
};

PerRun<Clock> now;

}  // namespace

float Time() { return static_cast<float>(PreciseTime()); }
float Delta() { return now->in_physics_step ? kPhysicsStep : now->delta; }
float RealTime() { return static_cast<float>(now->real_time); }
float RealDelta() { return now->real_delta; }
double PreciseTime() { return now->in_physics_step ? now->physics_time : now->time; }
double PreciseRealTime() { return now->real_time; }
std::int64_t Frame() { return now->frame; }
float Scale() { return now->scale; }
void SetScale(float scale) { now->scale = std::max(scale, 0.f); }

system_clock::time_point Calendar() {
  if (Run::Current().Settings().live) return system_clock::now() + now->skipped;
  return kFixedNoon + duration_cast<system_clock::duration>(duration<double>(now->real_time)) + now->skipped;
}

local_time<system_clock::duration> LocalCalendar() {
  const auto universal = Calendar();
  std::tm local{};
  if (Run::Current().Settings().live) {
    const std::time_t stamp = system_clock::to_time_t(universal);
    localtime_r(&stamp, &local);
  }
  // Outside a live run `local` stays zeroed, so the offset is 0 and the machine's time zone has no
  // influence.
  return local_time<system_clock::duration>(universal.time_since_epoch() + seconds(local.tm_gmtoff));
}

void SkipCalendar(seconds gap) { now->skipped += gap; }

void BeginFrame(float real_seconds) {
  ++now->frame;
  // A hitch of 0.25 s counts as 0.1 s; at scale 0.5 game time then gains 0.05 s.
  now->real_delta = Clamp(real_seconds, 0, kLongestFrame);
  now->delta = now->real_delta * now->scale;
  now->real_time += now->real_delta;
  now->time += now->delta;
}

bool NextPhysicsStep() {
  // What is left over waits: when game time reaches 0.05, steps run at 0.02 and 0.04, and 0.01
  // carries over.
  now->in_physics_step = now->physics_time + kPhysicsStep <= now->time;
  if (now->in_physics_step) now->physics_time += kPhysicsStep;
  return now->in_physics_step;
}

}  // namespace engine::clock
