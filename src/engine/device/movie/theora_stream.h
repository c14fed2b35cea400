#pragma once

#include <memory>
#include <stdexcept>
#include <string>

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
  double FrameSeconds() const;
  Bitmap Frame() const;

 private:
  class Decoder;

  std::unique_ptr<Decoder> decoder_;
};

}  // namespace engine
