// What a content pack holds besides texts: sound clips in Ogg Vorbis and pictures in PNG or JPEG. Whatever the bytes,
// a clip reads or is found damaged, and a picture decodes or is nothing.

#include "engine/audio/vorbis.h"
#include "engine/render/bitmap.h"
#include "tests/fuzz/fuzz.h"

using namespace engine;

NUBBA_FUZZ_INPUT(bytes) {
  try {
    const vorbis::Format format = vorbis::ReadFormat(bytes);
    const std::vector<std::int16_t> samples = vorbis::Decode(bytes);
    Expect(samples.size() == static_cast<std::size_t>(format.samples) * static_cast<std::size_t>(format.channels),
           "a clip decodes to as many samples as its format says");
  } catch (const vorbis::Damaged&) {
  }
  static_cast<void>(Bitmap::Decode(bytes));
}
