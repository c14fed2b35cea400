/*
 * Encodes a tiny Theora movie in memory, plays it through the engine and checks pixels, timing and
 * touches. MakeMovie supplies the bytes for both tests: one plays them whole, the other plays
 * damaged, shortened and foreign files. A movie that cannot be played must log one error and still
 * report that it is done, or a caller waiting for it would hang.
 */
#include "engine/device/movie/movie.h"

#include <gtest/gtest.h>
#include <theora/theoraenc.h>

#include "engine/all/register.h"
#include "engine/input/picking.h"
#include "engine/window/offscreen.h"
#include "tests/support/test_app.h"

namespace engine {
namespace {

/// One second at ten frames a second, 32 pixels square: red over blue, and in its second half blue over red.
std::string MakeMovie() {
  constexpr int kSide = 32, kFrames = 10;
  th_info info;
  th_info_init(&info);
  info.frame_width = info.frame_height = info.pic_width = info.pic_height = kSide;
  info.fps_numerator = kFrames;
  info.fps_denominator = 1;
  info.quality = 63;
  th_enc_ctx* encoder = th_encode_alloc(&info);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 7);

  std::string file;
  ogg_packet packet;
  const auto write_packet = [&] {
    ogg_stream_packetin(&stream, &packet);
    // Flushing after each packet, without waiting for a full page, puts the first header on a page
    // of its own, as Theora in Ogg requires.
    for (ogg_page page; ogg_stream_flush(&stream, &page);) {
      file.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
    }
  };
  th_comment comment{};
  while (th_encode_flushheader(encoder, &comment, &packet) > 0) write_packet();

  constexpr unsigned char kRed[] = {81, 90, 240}, kBlue[] = {41, 240, 110};
  for (int frame = 0; frame < kFrames; ++frame) {
    std::vector<unsigned char> samples[3];
    th_ycbcr_buffer planes;
    for (int i = 0; i < 3; ++i) {
      // The two colour planes have half the side of the brightness plane, 16 against 32.
      const int side = i == 0 ? kSide : kSide / 2;
      // Rows start at the top: assign fills the upper half, and resize keeps it and appends the
      // lower half in the other colour.
      samples[i].assign(side * side / 2, frame < kFrames / 2 ? kRed[i] : kBlue[i]);
      samples[i].resize(side * side, frame < kFrames / 2 ? kBlue[i] : kRed[i]);
      planes[i] = {side, side, side, samples[i].data()};
    }
    // The packets are drawn out before the next frame goes in. Frame 9 is flagged as the last,
    // which ends the stream.
    th_encode_ycbcr_in(encoder, planes);
    while (th_encode_packetout(encoder, frame == kFrames - 1, &packet) > 0) write_packet();
  }
  ogg_stream_clear(&stream);
  th_encode_free(encoder);
  return file;
}

// The limits leave room for what lossy encoding and colour conversion change.
bool IsRed(Color color) { return color.r > 0.9f && color.g < 0.1f && color.b < 0.1f; }

TEST(Movie, FillsTheScreenUprightInRealTimeAndTakesTouchesUntilItEnds) {
  TestApp app(RegisterEngine, {.screen_size = {160, 90}});
  offscreen::Open();
  app.Write("streaming/splash.ogv", MakeMovie());
  // Game time stands still, so the movie has to run on real time.
  clock::SetScale(0);
  const auto movie = PlayMovie("splash.ogv");
  app.StartWith("[]");
  EXPECT_EQ(offscreen::Screenshot().Get({1, 1}), kWhite);

  app.Wait(0.25f);
  // In a screenshot y runs upwards: 88 is near the top, where the first half of the movie is red.
  EXPECT_TRUE(IsRed(offscreen::Screenshot().Get({1, 88})));
  EXPECT_FALSE(IsRed(offscreen::Screenshot().Get({158, 1})));
  app.Wait(0.7f);
  EXPECT_TRUE(IsRed(offscreen::Screenshot().Get({158, 1})));
  EXPECT_TRUE(picking::At({5, 5}) && !movie->IsDone());
  // 0.25 + 0.7 + 0.15 = 1.1 seconds, just past the end of a one-second movie.
  app.Wait(0.15f);
  EXPECT_TRUE(!picking::At({5, 5}) && movie->IsDone());
}

TEST(Movie, ADamagedOneIsAnErrorAndStillEnds) {
  TestApp app(RegisterEngine);
  const std::string whole = MakeMovie();
  std::string flipped = whole;
  // One flipped bit leaves the length alone, so it shows only in a check of the content, such as
  // the checksum of an Ogg page.
  flipped[whole.size() - 60] ^= 1;
  app.Write("streaming/flipped", flipped);
  app.Write("streaming/cut", whole.substr(0, whole.size() - 5));
  app.Write("streaming/headers", whole.substr(0, 100));
  app.Write("streaming/empty", "");
  // A sound Ogg file, but with audio and no picture.
  app.Write("streaming/sound", content::Resource("TestSounds/tone", ".ogg").value());
  // This one would play, so its failure shows that a name may not leave the streaming folder.
  app.Write("outside", whole);
  for (const char* file : {"flipped", "cut", "headers", "empty", "sound", "missing", "../outside"}) {
    const auto movie = PlayMovie(file);
    EXPECT_TRUE(app.Until([&] { return movie->IsDone(); }, 2));
    EXPECT_EQ(app.Claim("cannot play the movie"), 1) << file;
    EXPECT_FALSE(picking::At({5, 5}));
  }
}

}  // namespace
}  // namespace engine
