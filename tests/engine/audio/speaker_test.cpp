/*
 * Checks when a Speaker counts as playing, paused or over, judged by its reported state and not by
 * captured sound. The tests start a one-second tone, change something while it runs, and measure
 * how much real time passes until it is over. Started clips are recorded separately, to tell a
 * restart or a refused Play from mere continuation.
 */
#include "engine/audio/speaker.h"

#include <gmock/gmock.h>

#include "engine/audio/listener.h"
#include "engine/audio/register.h"
#include "engine/audio/started_clips.h"
#include "engine/scene/templates.h"
#include "tests/support/test_app.h"

namespace engine {
namespace {

// The end is noticed on a frame, so it may come up to one frame late; the extra hundredth absorbs
// rounding.
constexpr float kOneFrame = clock::kFrame * 1.01f;

class SpeakerTest : public testing::Test {
 protected:
  SpeakerTest() { speaker->SetClip(Clip::Load("TestSounds/tone")); }

  // A paused speaker is not playing either, so the position must be back at 0 as well.
  bool IsOver() const { return !speaker->IsPlaying() && speaker->SamplePosition() == 0; }

  float SecondsUntilOver() {
    const float start = clock::RealTime();
    EXPECT_TRUE(app.Until([&] { return IsOver(); }));
    return clock::RealTime() - start;
  }

  TestApp app{RegisterAudio};
  Ref<Speaker> speaker = Object::Create("Speaker")->Add<Speaker>();
};

TEST_F(SpeakerTest, LastsItsLengthOverItsPitchWhateverTheTimeScale) {
  // The expected time is what remains of the one second divided by the size of the pitch, so -0.5
  // gives 2 seconds. Seeking to 9, past the end, is over at once, though IsPlaying still holds
  // right after Play.
  const struct {
    float pitch, time_scale, from, seconds;
  } cases[] = {{1, 1, 0, 1}, {2, 1, 0, 0.5f}, {-0.5f, 1, 0, 2}, {1, 0, 0, 1}, {1, 3, 0.75f, 0.25f}, {1, 1, 9, 0}};
  for (const auto& [pitch, time_scale, from, seconds] : cases) {
    clock::SetScale(time_scale);
    speaker->pitch = pitch;
    speaker->Seek(from);
    speaker->Play();
    EXPECT_TRUE(speaker->IsPlaying());
    EXPECT_NEAR(SecondsUntilOver(), seconds, kOneFrame) << "pitch " << pitch << " from " << from;
  }
}

TEST_F(SpeakerTest, APauseNeverLooksLikeTheEnd) {
  speaker->Play();
  // Paused before a frame has run, the speaker must still not report position 0, or it would look
  // finished.
  speaker->Pause();
  app.Wait(2);
  EXPECT_FALSE(speaker->IsPlaying());
  EXPECT_FALSE(IsOver());

  speaker->Resume();
  app.Wait(0.25f);
  speaker->Pause();
  app.Wait(2);
  speaker->Resume();
  EXPECT_NEAR(SecondsUntilOver(), 0.75f, kOneFrame);

  // Resuming a sound that has ended does not start it again.
  speaker->Resume();
  EXPECT_TRUE(IsOver());
}

TEST_F(SpeakerTest, TheListenersPauseHoldsAllButThoseWhoIgnoreIt) {
  const Ref<Speaker> click = Instantiate(speaker);
  click->ignore_listener_pause = true;
  listener::SetPaused(true);
  speaker->Play();
  click->Play();
  app.Wait(2);
  EXPECT_FALSE(click->IsPlaying());
  // Unlike its own Pause, the listener's pause leaves a speaker counting as playing. It has not
  // advanced either, so the full second is still to come.
  EXPECT_TRUE(speaker->IsPlaying());

  listener::SetPaused(false);
  EXPECT_NEAR(SecondsUntilOver(), 1, kOneFrame);
}

TEST_F(SpeakerTest, ALoopSwitchedOffFinishesItsPass) {
  speaker->Play();
  app.Wait(0.5f);
  speaker->loop = true;
  app.Wait(2.75f);
  speaker->loop = false;
  // After 3.25 seconds the clip is a quarter into a pass, which leaves 0.75.
  EXPECT_NEAR(SecondsUntilOver(), 0.75f, kOneFrame);
}

TEST_F(SpeakerTest, PlayingAgainRestartsAndIsNoted) {
  const StartedClips started;
  speaker->Play();
  app.Wait(0.5f);
  speaker->Play();
  EXPECT_NEAR(SecondsUntilOver(), 1, kOneFrame);
  EXPECT_THAT(started.Names(), testing::ElementsAre("tone", "tone"));
}

TEST_F(SpeakerTest, SoundsOnlyWhenToldToAndWhileSwitchedOn) {
  const StartedClips started;
  app.StartWith("[{name: Bell, with: {Speaker: {clip: two steps, loop: true}}}]");
  app.Frames(3);
  speaker = FindFirst<Speaker>();
  EXPECT_TRUE(IsOver());

  speaker->Play();
  app.Frames(3);
  // Switching the object off stops the sound, and Play is ignored while it is off, so one start is
  // counted. Switching it on again does not bring the sound back.
  speaker->GetObject().SetActive(false);
  speaker->Play();
  speaker->GetObject().SetActive(true);
  EXPECT_TRUE(IsOver());
  EXPECT_EQ(started.Count("two steps"), 1);
}

}  // namespace
}  // namespace engine
