#pragma once

#include <string_view>

#include "services/audio/audio_controller.h"

/// Stops what `sound` plays, and makes it the handle of that effect, looping.
inline void RestartLoop(Qor::PlayingSound& sound, std::string_view name) {
  sound.Stop();
  sound = Qor::AudioController::PlaySound(name, Qor::StreamGroup::FX, 1, /*loop=*/true);
}
