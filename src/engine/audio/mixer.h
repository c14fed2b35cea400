#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/output.h"
#include "engine/audio/speaker.h"
#include "engine/core/event.h"

namespace engine {

/// Moves the speakers on once a frame, and has the output follow them. Only a live run opens the sound device.
class Mixer final : public Tracked {
 public:
  static Mixer& Get();
  Mixer();

  /// Raised within `Speaker::Play`.
  Event<const Speaker&> on_start;

  /// From now on the sound goes to `TakeCaptured` and not to the device. Throws when the sound library cannot do that.
  void BeginCapture();
  /// What was mixed since the last call: left and right interleaved, at `Output::kCaptureRate`.
  std::vector<float> TakeCaptured();
  std::size_t DecodedBytes() const { return output_ ? output_->DecodedBytes() : 0; }

 private:
  friend class Speaker;

  void Start(Speaker& speaker);
  std::uint64_t NewVoice() { return ++last_voice_; }

  void Step();
  void OnBackground(bool in_background);
  void ForgetStopped();
  void UpdateOutput(bool hold_all);

  std::vector<Ref<Speaker>> speakers_;
  std::vector<Voice> voices_;  // kept between frames for its capacity
  std::uint64_t last_voice_ = 0;
  std::unique_ptr<Output> output_;
  bool capturing_ = false;
  std::vector<float> captured_;
};

}  // namespace engine
