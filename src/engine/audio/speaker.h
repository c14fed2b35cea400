#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one clip at a time, and only when told to. It stops when it is switched off or destroyed.
///
/// Its position follows the real-time clock, whatever the time scale and whether or not anything can be heard.
/// A clip is over exactly when `!IsPlaying() && SamplePosition() == 0`.
class Speaker final : public Component {
 public:
  static void Describe(Fields<Speaker>& fields);

  const Clip& GetClip() const { return clip_; }
  /// Stops first.
  void SetClip(Clip clip);

  /// From the beginning, or from where `Seek` has put a stopped speaker. Does nothing without a clip or while off.
  void Play();
  /// Returns the position to 0.
  void Stop();
  void Pause();
  /// Does nothing unless paused.
  void Resume();

  /// False while paused, but true while only the listener's pause holds it.
  bool IsPlaying() const { return state_ == State::Playing; }
  bool IsPaused() const { return state_ == State::Paused; }

  /// Seconds into the clip, as at a pitch of 1.
  float Position() const { return static_cast<float>(position_); }
  /// At least 1 while paused.
  int SamplePosition() const;
  /// Kept within the clip.
  void Seek(float seconds);

  /// These may be changed at any time.
  float volume = 1;  ///< heard as 0 to 1
  float pitch = 1;   ///< the speed too; 0 holds the sound, and the sign is ignored
  bool loop = false;
  bool mute = false;
  bool ignore_listener_pause = false;
  std::string mixer_group;  ///< kept for the caller; it changes nothing in the sound

 private:
  friend class Mixer;

  enum class State { Stopped, Playing, Paused };

  void OnDisable() override { Stop(); }

  /// Clip seconds for each real second just now.
  float Speed() const;
  /// False when that took it past the end.
  bool Advance(float real_seconds);

  Clip clip_;
  State state_ = State::Stopped;
  double position_ = 0;
  std::uint64_t voice_ = 0;
};

}  // namespace engine
