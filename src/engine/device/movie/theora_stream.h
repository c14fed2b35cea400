#pragma once

#include <stdexcept>
#include <string>

#include <theora/theoradec.h>

#include "engine/render/bitmap.h"

namespace engine {

class DamagedMovie : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// The frames of the Theora stream in an Ogg file, one after another. Other streams are passed over.
class TheoraStream {
 public:
  explicit TheoraStream(std::string_view ogg);
  TheoraStream(const TheoraStream&) = delete;
  ~TheoraStream();

  /// Decodes the next frame; false after the last. Throws `DamagedMovie`.
  bool Advance();

  // These hold once `Advance` has answered true.
  double FrameSeconds() const { return static_cast<double>(info_.fps_denominator) / info_.fps_numerator; }
  Bitmap Frame() const;

 private:
  bool NextPacket(ogg_packet& packet);
  void FeedPage();
  void StartDecoder();

  ogg_sync_state pages_{};
  ogg_stream_state packets_{};
  bool found_stream_ = false;
  th_info info_{};
  th_comment comment_{};
  th_setup_info* setup_ = nullptr;
  th_dec_ctx* decoder_ = nullptr;
};

}  // namespace engine
