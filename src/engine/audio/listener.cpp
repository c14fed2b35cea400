/*
 * Holds one volume and one pause flag for all speakers: the mixer multiplies the volume into each
 * gain, and speakers derive their speed from the flag.
 */
#include "engine/audio/listener.h"

#include <algorithm>

#include "engine/core/run.h"

namespace engine::listener {
namespace {

struct State {
  float volume = 1;
  bool paused = false;
};

PerRun<State> state;

}  // namespace

float Volume() { return state->volume; }
void SetVolume(float volume) { state->volume = std::clamp(volume, 0.f, 1.f); }

bool IsPaused() { return state->paused; }
void SetPaused(bool paused) { state->paused = paused; }

}  // namespace engine::listener
