#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/clip.h"

namespace engine {

/// Call first in `main`, before any thread reads the environment: the sound library then keeps its own errors to
/// itself, unless the player has set ALSOFT_LOGLEVEL, and a run that finds no sound device says so in the mixer's one
/// line.
void KeepSoundLibraryQuiet();

/// What one speaker should sound like just now.
struct Voice {
  std::uint64_t id = 0;  ///< new for every start and every seek
  Clip clip;
  int sample = 0;  ///< where to begin; read only when the id is new
  float gain = 1;
  float pitch = 1;
  bool loop = false;
  bool held = false;
};

/// Makes voices heard. It follows the game and never answers back, so the game runs the same without one.
class Output {
 public:
  static constexpr int kCaptureRate = 48000;
  /// Beyond this many decoded bytes, silent clips are dropped, the one started longest ago first.
  static constexpr std::size_t kDecodedBudget = 12 << 20;

  /// Null when the machine has no sound device.
  static std::unique_ptr<Output> OpenDevice();
  /// Mixes only when `Capture` asks. Null when the sound library cannot do that.
  static std::unique_ptr<Output> OpenCapture();
  virtual ~Output() = default;

  /// Starts the voices that are new, adjusts the others, and cuts off those no longer listed.
  virtual void Follow(std::span<const Voice> voices) = 0;
  /// Spares a voice from being cut off: the device runs a little behind the game, and has its last samples yet to play.
  virtual void LetFinish(std::uint64_t id) = 0;
  /// Appends the next seconds of the mix, left and right interleaved.
  virtual void Capture(float seconds, std::vector<float>& samples) = 0;
  virtual std::size_t DecodedBytes() const = 0;
};

}  // namespace engine
