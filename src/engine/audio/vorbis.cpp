/*
 * Decodes Ogg Vorbis bytes in memory to 16-bit samples, with vorbisfile reading through callbacks
 * over a string view. The bytes must outlive the Stream, which does not own them. Decode goes
 * through GetFormat first, so channels, rate and length are within limits before the samples are
 * allocated.
 */
#include "engine/audio/vorbis.h"

#include <algorithm>
#include <bit>
#include <cstdio>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace engine::vorbis {
namespace {

/// Ten minutes at 48 kHz. A header that claims more is not trusted with our memory.
constexpr std::int64_t kMostSamples = 10 * 60 * 48000;

/// Left to itself, the decoder takes a file that lacks its first or last pages for a shorter sound.
void CheckPages(std::string_view ogg) {
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  ogg.copy(ogg_sync_buffer(&sync, std::ssize(ogg)), ogg.size());
  ogg_sync_wrote(&sync, std::ssize(ogg));
  bool ended = false;
  int result = 0;
  // A negative result means that bytes had to be skipped, as after a failed checksum; 0 means that
  // no whole page is left. The flag therefore speaks of the last whole page, and a file cut within
  // a page ends on one without the end mark.
  for (ogg_page page; (result = ogg_sync_pageout(&sync, &page)) > 0;) ended = ogg_page_eos(&page);
  // Comes before both throws, since nothing else frees the buffer.
  ogg_sync_clear(&sync);
  if (result < 0) throw Damaged("part of it is damaged");
  if (!ended) throw Damaged("it is cut short");
}

class Stream {
 public:
  explicit Stream(std::string_view ogg) : ogg_(ogg) {
    if (ov_open_callbacks(this, &file_, nullptr, 0, {Read, Seek, nullptr, Tell}) != 0) {
      throw Damaged("it is not Ogg Vorbis");
    }
  }
  // The library holds a pointer to this object for its callbacks, so a copy would read through the
  // wrong one.
  Stream(const Stream&) = delete;
  ~Stream() { ov_clear(&file_); }

  Format GetFormat() {
    const vorbis_info& info = *ov_info(&file_, 0);
    const std::int64_t samples = ov_pcm_total(&file_, 0);
    // With a single stream, the rate and channels read here hold for the whole sound.
    if (ov_streams(&file_) != 1) throw Damaged("it holds more than one stream");
    if (info.channels > 2) throw Damaged("it is neither mono nor stereo");
    if (info.rate < 8000 || info.rate > 192000) throw Damaged("its sample rate is not between 8 and 192 kHz");
    CheckPages(ogg_);
    // A failed total is negative, so it is refused here too.
    if (samples <= 0 || samples > kMostSamples) throw Damaged("it is empty or far too long");
    return {info.channels, static_cast<int>(info.rate), static_cast<int>(samples)};
  }

  std::vector<std::int16_t> Decode() {
    const Format format = GetFormat();
    std::vector<std::int16_t> samples(static_cast<std::size_t>(format.samples) * format.channels);
    char* next = reinterpret_cast<char*>(samples.data());
    // The byte count fits an int: at most 28,800,000 samples in 2 channels of 2 bytes make
    // 115,200,000.
    for (int left = static_cast<int>(samples.size() * sizeof(std::int16_t)); left > 0;) {
      const long got = ov_read(&file_, next, left, std::endian::native == std::endian::big, sizeof(std::int16_t),
                               /*sgned=*/1, nullptr);
      // The samples promised by the header are still owed here, so an early end, which gives 0,
      // counts as damage just as an error does.
      if (got <= 0) throw Damaged("part of it is damaged");
      next += got;
      left -= static_cast<int>(got);
    }
    return samples;
  }

 private:
  static std::size_t Read(void* into, std::size_t size, std::size_t count, void* stream) {
    auto& self = *static_cast<Stream*>(stream);
    const std::size_t got = self.ogg_.copy(static_cast<char*>(into), size * count, self.at_);
    self.at_ += got;
    return got / size;
  }

  static int Seek(void* stream, ogg_int64_t offset, int whence) {
    auto& self = *static_cast<Stream*>(stream);
    const std::size_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? self.at_ : self.ogg_.size();
    // Read copies from this position, and string_view::copy throws when it lies past the end.
    self.at_ = std::clamp<ogg_int64_t>(static_cast<ogg_int64_t>(base) + offset, 0, std::ssize(self.ogg_));
    return 0;
  }

  static long Tell(void* stream) { return static_cast<long>(static_cast<Stream*>(stream)->at_); }

  std::string_view ogg_;
  std::size_t at_ = 0;
  OggVorbis_File file_{};
};

}  // namespace

Format ReadFormat(std::string_view ogg) { return Stream(ogg).GetFormat(); }

std::vector<std::int16_t> Decode(std::string_view ogg) { return Stream(ogg).Decode(); }

}  // namespace engine::vorbis
