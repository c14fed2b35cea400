/*
 * Unpacks an Ogg file held in memory and decodes its first Theora stream. Data goes from bytes to
 * pages, from pages to packets, and from packets through the headers into the decoder, whose
 * colour planes Frame turns into a bitmap. Advance pulls all of this along on demand, one frame a
 * call, and must have answered true before Frame or FrameSeconds is used. Damage is reported by
 * throwing DamagedMovie.
 */
#include "engine/device/movie/theora_stream.h"

#include <algorithm>

#include <theora/theoradec.h>

namespace engine {
namespace {

constexpr unsigned kLongestSide = 4096;
constexpr std::string_view kSignature = "\x80theora";

bool BeginsTheora(const ogg_page& page) {
  const std::string_view body(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
  return ogg_page_bos(&page) && body.starts_with(kSignature);
}

/// `x` and `y` count in the full-sized plane, whatever the size of this one.
float Sample(const th_img_plane& plane, const th_img_plane& full, int x, int y) {
  // Colour planes may have half the size in either direction. With both halved, the point (101,
  // 51) reads column 50 of row 25. Rows are `stride` bytes apart, which may differ from the width.
  return plane.data[(plane.height < full.height ? y / 2 : y) * plane.stride + (plane.width < full.width ? x / 2 : x)];
}

/// By ITU-R BT.601, as Theora defines it.
Color ColorOf(float luma, float blue, float red) {
  // Luma runs from 16 to 235 and the colour parts lie around 128. So (235, 128, 128) gives white
  // and (16, 128, 128) black.
  const float y = (luma - 16) / 219, b = (blue - 128) / 224, r = (red - 128) / 224;
  return {y + 1.402f * r, y - 0.344f * b - 0.714f * r, y + 1.772f * b};
}

}  // namespace

// Owns the C states of libogg and libtheora, which a plain copy would free twice.
class TheoraStream::Decoder {
 public:
  explicit Decoder(std::string_view ogg);
  Decoder(const Decoder&) = delete;
  ~Decoder();

  bool Advance();
  // The cast comes first, since a division of whole numbers would make 1001 / 30000 zero.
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

// The whole file is copied into libogg's buffer, so the caller's bytes need not outlive this call.
TheoraStream::Decoder::Decoder(std::string_view ogg) {
  const long size = static_cast<long>(ogg.size());
  ogg_sync_init(&pages_);
  if (char* buffer = ogg_sync_buffer(&pages_, size)) {
    std::ranges::copy(ogg, buffer);
    ogg_sync_wrote(&pages_, size);
  }
  th_info_init(&info_);
  th_comment_init(&comment_);
}

// Also right for a decoder that never got as far as a stream or a frame: the members start zeroed
// or null, and the libraries' clean-up accepts that.
TheoraStream::Decoder::~Decoder() {
  th_decode_free(decoder_);
  th_setup_free(setup_);
  th_comment_clear(&comment_);
  ogg_stream_clear(&packets_);
  ogg_sync_clear(&pages_);
}

bool TheoraStream::Decoder::Advance() {
  for (ogg_packet packet; NextPacket(packet);) {
    if (!decoder_) {
      const int header = th_decode_headerin(&info_, &comment_, &setup_, &packet);
      if (header < 0) throw DamagedMovie("its headers are damaged");
      // A positive answer means that a header was taken. Zero means that this packet is already
      // the first frame, so it falls through to be decoded and is not lost.
      if (header > 0) continue;
      StartDecoder();
    }
    // Only negative answers are errors. A positive one marks a repeated frame, which counts as a
    // frame and leaves the picture as it was.
    if (th_decode_packetin(decoder_, &packet, nullptr) < 0) throw DamagedMovie("a frame is damaged");
    return true;
  }
  return false;
}

Bitmap TheoraStream::Decoder::Frame() const {
  th_ycbcr_buffer planes;
  // The planes point into the decoder's own memory and hold only until the next packet, hence the
  // copy into a bitmap.
  th_decode_ycbcr_out(decoder_, planes);
  const Pixels corner(info_.pic_x, info_.pic_y), size(info_.pic_width, info_.pic_height);
  Bitmap frame(size);
  for (int row = 0; row < size.y; ++row) {
    for (int column = 0; column < size.x; ++column) {
      const auto sample = [&](int i) { return Sample(planes[i], planes[0], corner.x + column, corner.y + row); };
      // The planes start at the top and the bitmap at the bottom, so row 0 of a 720-row picture
      // goes to 719. The corner skips the padding around the visible part.
      frame.Set({column, size.y - 1 - row}, ColorOf(sample(0), sample(1), sample(2)));
    }
  }
  return frame;
}

bool TheoraStream::Decoder::NextPacket(ogg_packet& packet) {
  while (true) {
    const int result = found_stream_ ? ogg_stream_packetout(&packets_, &packet) : 0;
    if (result < 0) throw DamagedMovie("a piece of it is missing");
    if (result > 0) return true;
    // Asked only once no packet is left, because the last page may still hold frames after it has
    // marked the end.
    if (found_stream_ && ogg_stream_eos(&packets_)) return false;
    // The loop cannot run forever: FeedPage throws when the pages run out.
    FeedPage();
  }
}

void TheoraStream::Decoder::FeedPage() {
  ogg_page page;
  // All bytes were handed over at the start, so an answer of "more needed" means that the file has
  // ended too early. Skipped bytes give a negative answer and count as damage.
  if (ogg_sync_pageout(&pages_, &page) != 1) {
    throw DamagedMovie(found_stream_ ? "it is damaged or cut short" : "it is not an Ogg Theora file");
  }
  // The first Theora stream wins. Its opening page also goes on to the next line, since that page
  // carries the first header.
  if (!found_stream_ && BeginsTheora(page)) found_stream_ = ogg_stream_init(&packets_, ogg_page_serialno(&page)) == 0;
  if (found_stream_) ogg_stream_pagein(&packets_, &page);  // refuses the pages of other streams
}

// The limits are checked before the decoder is allocated, so a few odd header bytes cannot claim
// huge buffers. A rate of 1 frame in 1000 seconds is refused as well, as it would hold the player
// on one picture.
void TheoraStream::Decoder::StartDecoder() {
  if (std::max(info_.frame_width, info_.frame_height) > kLongestSide || info_.pic_width == 0 || info_.pic_height == 0) {
    throw DamagedMovie("its size is out of range");
  }
  if (FrameSeconds() > 10) throw DamagedMovie("its frame rate is out of range");
  decoder_ = th_decode_alloc(&info_, setup_);
  if (!decoder_) throw DamagedMovie("its headers are damaged");
}

TheoraStream::TheoraStream(std::string_view ogg) : decoder_(std::make_unique<Decoder>(ogg)) {}
// Defined here because the unique_ptr needs the complete Decoder to delete it.
TheoraStream::~TheoraStream() = default;

bool TheoraStream::Advance() { return decoder_->Advance(); }
double TheoraStream::FrameSeconds() const { return decoder_->FrameSeconds(); }
Bitmap TheoraStream::Frame() const { return decoder_->Frame(); }

}  // namespace engine
