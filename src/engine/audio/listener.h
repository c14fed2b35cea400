#pragma once

/// What applies to all speakers at once.
namespace engine::listener {

/// 0 to 1; 1 at first.
float Volume();
void SetVolume(float volume);

/// Holds every speaker that does not ignore it. A held speaker still counts as playing.
bool IsPaused();
void SetPaused(bool paused);

}  // namespace engine::listener
