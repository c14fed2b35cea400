/*
 * Keeps one callback for the run: Connect replaces it, and ChangeHandleTimeScaleForAudio calls it
 * with the flag it was given.
 */
#include "framework/core/audio_core_bridge.h"

#include "engine/core/run.h"

namespace Qor::Utility {
namespace {

engine::PerRun<engine::Callback<bool>> sound_system;

}  // namespace

void AudioCoreBridge::Connect(engine::Callback<bool> handler) { *sound_system = std::move(handler); }

void AudioCoreBridge::ChangeHandleTimeScaleForAudio(bool handle) { (*sound_system)(handle); }

}  // namespace Qor::Utility
