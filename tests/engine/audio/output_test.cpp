/*
 * Captures the mixed sound and measures its loudness and pitch, so the tests judge what would be
 * heard and not what a Speaker claims about itself. Most tests change a speaker or the listener,
 * then call Listen, which runs the app briefly and measures the captured samples. The last test
 * drives an Output directly, without a Speaker.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/audio/listener.h"
#include "engine/audio/mixer.h"
#include "engine/audio/register.h"
#include "engine/content/content.h"
#include "tests/support/test_app.h"

namespace engine {
namespace {

struct Heard {
  float level = 0;  // root mean square
  float hertz = 0;
};

/// Listens to what OpenAL really mixes.
class OutputTest : public testing::Test {
 protected:
  OutputTest() {
    Mixer::Get().BeginCapture();
    speaker->SetClip(Clip::Load("TestSounds/two steps"));
  }

  /// The left channel during a tenth of a second, after two frames in which a change settles.
  Heard Listen() {
    app.Frames(2);
    // Throws away what was captured while the change settled, so the next take holds just the
    // tenth of a second that follows.
    Mixer::Get().TakeCaptured();
    app.Wait(0.1f);
    return Measure(Mixer::Get().TakeCaptured());
  }

  // Samples alternate between left and right, so a step of 2 stays on the left channel, starting
  // at 2 to have a predecessor to compare with. Each rise through zero marks one cycle: 40 rises
  // in a tenth of a second give 400 hertz.
  static Heard Measure(const std::vector<float>& mix) {
    float power = 0;
    float rises = 0;
    for (std::size_t i = 2; i < mix.size(); i += 2) {
      power += mix[i] * mix[i];
      if (mix[i - 2] < 0 && mix[i] >= 0) ++rises;
    }
    const float count = static_cast<float>(mix.size()) / 2;
    return {std::sqrt(power / count), rises / count * Output::kCaptureRate};
  }

  static constexpr float kSilence = 1e-4f;
  // One rise more or less in a tenth of a second shifts the result by 10 hertz, which this has to
  // allow.
  static constexpr float kHertzError = 15;

  TestApp app{RegisterAudio};
  Ref<Speaker> speaker = Object::Create("Speaker")->Add<Speaker>();
};

TEST_F(OutputTest, VolumesMultiplyAndMuteSilences) {
  speaker->loop = true;
  speaker->Play();
  const float full = Listen().level;
  EXPECT_GT(full, 0.05f);

  speaker->volume = 0.5f;
  listener::SetVolume(0.4f);
  // The speaker's 0.5 times the listener's 0.4 gives 0.2 of the full level.
  EXPECT_NEAR(Listen().level / full, 0.2f, 0.01f);
  speaker->mute = true;
  EXPECT_LT(Listen().level, kSilence);
}

// The clip lasts one second and sounds at 400 hertz first, then at 800 in its second half. Pitch
// 1.5 raises 400 to 600. After another second at pitch 1 the loop has wrapped round, so the low
// step is heard again.
TEST_F(OutputTest, FollowsSeekPitchAndLoop) {
  speaker->Seek(0.6f);
  speaker->Play();
  EXPECT_NEAR(Listen().hertz, 800, kHertzError);
  speaker->Seek(0);
  speaker->pitch = 1.5f;
  EXPECT_NEAR(Listen().hertz, 600, kHertzError);

  speaker->pitch = 1;
  speaker->loop = true;
  app.Wait(1);
  EXPECT_NEAR(Listen().hertz, 400, kHertzError);
  speaker->GetObject().Destroy();
  EXPECT_LT(Listen().level, kSilence);
}

TEST_F(OutputTest, APauseIsSilentAndKeepsThePlace) {
  speaker->Seek(0.5f);
  listener::SetPaused(true);
  speaker->Play();
  EXPECT_LT(Listen().level, kSilence);
  // Only half a second of the clip is left, so it would be over by now if the pause did not hold
  // its place.
  app.Wait(1);
  listener::SetPaused(false);
  EXPECT_NEAR(Listen().hertz, 800, kHertzError);

  speaker->Pause();
  EXPECT_LT(Listen().level, kSilence);
  app.Wait(1);
  speaker->Resume();
  EXPECT_NEAR(Listen().hertz, 800, kHertzError);
}

TEST_F(OutputTest, DecodedSoundStaysWithinItsBudget) {
  const std::string tune = content::Resource("Sounds/NonLanguage/Loop 26 song", ".ogg").value();
  std::vector<Clip> clips;
  for (int i = 0; i < 4; ++i) clips.push_back(Clip::FromBytes("tune", tune));
  // Makes sure that the four clips together, at two bytes per decoded value, could not all fit in
  // the budget; otherwise the test would prove nothing.
  ASSERT_GT(clips.size() * clips[0].Samples() * clips[0].Channels() * 2, Output::kDecodedBudget);
  EXPECT_EQ(Mixer::Get().DecodedBytes(), 0);

  // Ends with clip 0 again, whose decoded data may have been dropped to make room for the others.
  for (const int next : {0, 1, 2, 3, 0}) {
    speaker->SetClip(clips[next]);
    speaker->Play();
    EXPECT_GT(Listen().level, 0.01f);
    EXPECT_LE(Mixer::Get().DecodedBytes(), Output::kDecodedBudget);
  }
  for (const Clip& clip : clips) clip.Unload();
  app.Frames();
  EXPECT_EQ(Mixer::Get().DecodedBytes(), 0);
}

/// As when the device lags: the game has reached the end of a clip that is still sounding.
TEST(Output, AFinishingVoiceIsNotCutOff) {
  const TestApp app;
  const auto output = Output::OpenCapture();
  const auto is_heard_after = [&](float seconds) {
    std::vector<float> mix;
    output->Capture(seconds, mix);
    // Looks at the last 200 values alone, so the answer is about the end of the captured stretch.
    return std::any_of(mix.end() - 200, mix.end(), [](float sample) { return sample > 0.01f; });
  };
  output->Follow(std::array{Voice{.id = 1, .clip = Clip::Load("TestSounds/tone")}});
  // Without this, the empty list that follows would end voice 1. The tone lasts one second: it is
  // still heard at 0.9 seconds and gone at 1.1.
  output->LetFinish(1);
  output->Follow({});
  EXPECT_TRUE(is_heard_after(0.9f));
  EXPECT_FALSE(is_heard_after(0.2f));
}

}  // namespace
}  // namespace engine
