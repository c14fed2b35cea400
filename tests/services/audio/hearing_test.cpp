/*
 * These cases capture what the mixer puts out and measure it, so a mute or a pause counts only if
 * it can be heard. Loudness is judged by the peak, and sounds that play together are told apart by
 * frequency. Toggles and the button are tapped in a small scene of their own, and two cases follow
 * sounds through the covered screen between scenes.
 */
#include <cmath>
#include <numbers>

#include "engine/device/services/vibrator.h"
#include "engine/ui/toggle.h"
#include "framework/core/pause_manager.h"
#include "framework/scenes/scene_loader_base.h"
#include "tests/play/robot.h"
#include "tests/services/audio/sound_fixture.h"

namespace Qor {
namespace {

using Sound = AudioController;

constexpr std::string_view kSettings = R"(
  - {name: Events, with: {ui.Router: }}
  - name: Canvas
    with: {ui.Canvas: }
    children:
      - {name: Sound, at: [-400, 0], with: {ui.Rect: {size: 120}, ui.Image: , ui.Toggle: , Qor.AudioToggle: {ToggleType: Sounds}}}
      - {name: Music, at: [-200, 0], with: {ui.Rect: {size: 120}, ui.Image: , ui.Toggle: , Qor.AudioToggle: {ToggleType: Music}}}
      - {name: Buzz, with: {ui.Rect: {size: 120}, ui.Image: , ui.Toggle: , Qor.AudioToggle: {ToggleType: Vibro}}}
      - {name: Button, at: [200, 0], with: {ui.Rect: {size: 120}, ui.Image: , ui.Button: , Qor.ButtonClickSound: }}
)";

/// Speaks as soon as its scene wakes, in the second half of "two steps".
class Greeter final : public engine::Component {
  // Plays from the moment its scene wakes, so it tests that the next scene is heard. Starting at
  // 0.5 skips to the 800 hertz step, which no other sound in that case produces.
  void OnWake() override { Sound::Play("two steps").LikeVoice().StartTime(0.5f).Start(); }
};

/// Judges by what the mixer really puts out.
class HearingTest : public SoundFixture {
 protected:
  static constexpr float kLow = 400, kHigh = 800;  // hertz of "tone", and of the second of "two steps"
  // Levels between the two pass neither check, so a half-faded sound cannot slip through as
  // audible or silent.
  static constexpr float kAudible = 0.01f, kSilent = 0.002f;

  void OpenAndListen() {
    Open(kSettings);
    engine::Mixer::Get().BeginCapture();
  }

  /// A tenth of a second, after two frames in which a change settles.
  std::vector<float> Listen() {
    app.Frames(2);
    // Throws away the frames in which the change was settling, so they cannot spoil the
    // measurement.
    engine::Mixer::Get().TakeCaptured();
    app.Wait(0.1f);
    return engine::Mixer::Get().TakeCaptured();
  }

  // The larger of the highest sample and the negated lowest. The mix must not be empty.
  static float Peak(const std::vector<float>& mix) { return std::max(std::ranges::max(mix), -std::ranges::min(mix)); }

  /// The amplitude of one frequency in the left channel.
  static float LevelAt(float hertz, const std::vector<float>& mix) {
    // Correlates the signal with a sine and a cosine of the wanted frequency, so the phase does
    // not matter. A tone of amplitude 0.3 adds up to 0.15 per sample, and the factor 2 gives 0.3
    // back.
    double sine = 0, cosine = 0;
    // Samples for left and right alternate, so there are half as many moments as values, and 2 * i
    // picks the left.
    const std::size_t count = mix.size() / 2;
    for (std::size_t i = 0; i < count; ++i) {
      const double angle = 2 * std::numbers::pi * hertz * static_cast<double>(i) / engine::Output::kCaptureRate;
      sine += mix[2 * i] * std::sin(angle);
      cosine += mix[2 * i] * std::cos(angle);
    }
    return static_cast<float>(2 * std::hypot(sine, cosine) / static_cast<double>(count));
  }

  void Tap(const char* name) { play::Robot(app.App()).Tap(name); }
  bool IsOn(const char* name) { return play::Robot(app.App()).Find(name)->Get<engine::ui::Toggle>()->IsOn(); }
};

TEST_F(HearingTest, TheSoundToggleGivesSilenceThatSurvivesARestart) {
  OpenAndListen();
  Sound::PlayMusic("tone");
  EXPECT_GT(Peak(Listen()), kAudible);
  Tap("Sound");
  EXPECT_LT(Peak(Listen()), kSilent);

  app.Restart();
  OpenAndListen();
  Sound::PlayMusic("tone");
  EXPECT_LT(Peak(Listen()), kSilent);
  // A toggle that is on means silence, so the next tap brings the sound back.
  EXPECT_TRUE(IsOn("Sound"));
  Tap("Sound");
  EXPECT_GT(Peak(Listen()), kAudible);
}

TEST_F(HearingTest, TheMusicToggleLastsOnlyForTheRunAndTheMotorsIsStored) {
  OpenAndListen();
  Sound::PlayMusic("tone");
  Tap("Music");
  Tap("Buzz");
  EXPECT_LT(Peak(Listen()), kSilent);

  app.Restart();
  Open(kSettings);
  EXPECT_FALSE(IsOn("Music"));
  EXPECT_TRUE(IsOn("Buzz"));

  app.Settings().device = "desktop";
  app.Restart();
  Open(kSettings);
  // On a desktop the vibration toggle is not there to be found, and the short limit keeps the
  // failed search brief.
  EXPECT_THROW(play::Robot(app.App()).Find("Buzz", 0.1f), play::Stuck);
}

TEST_F(HearingTest, AButtonClicksAndBuzzesWhileTheGameIsPaused) {
  OpenAndListen();
  Sound::PlayMusic("tone");
  PauseManager::SetPause(true);
  EXPECT_LT(Peak(Listen()), kSilent);
  Tap("Button");
  // Listen() would throw away its first two frames, and the short click with them, so everything
  // since the last capture is taken instead.
  app.Wait(0.1f);
  EXPECT_GT(Peak(engine::Mixer::Get().TakeCaptured()), kAudible);
  EXPECT_THAT(engine::Vibrator::Current().LastPattern(), testing::ElementsAre(0, 20));
}

TEST_F(HearingTest, ACoveredScreenStopsTheVoiceButNotTheMusicAndTheNextSceneIsHeard) {
  app.Write("Next.scene.yaml",
            fmt::format("objects: [{{name: Host, with: {{\"{}\": }}}}]", engine::TypeName(typeid(Greeter))));
  // The scene file names this type, so it has to be registered before that scene loads.
  engine::Registry::Current().Add<Greeter>();
  OpenAndListen();
  const engine::StartedClips started;
  Sound::PlayMusic("tone");
  // Tripling the pitch moves the voice from 400 to 1200 hertz, where it can be told from the music
  // playing the same clip.
  const PlayingSound voice = Sound::Play("tone").LikeVoice().Pitch(3).Loop(true).Start();
  EXPECT_GT(LevelAt(3 * kLow, Listen()), kAudible);

  SceneLoaderBase::SwitchToScene("Next");
  // The fade is under way but the screen is not covered yet, so the voice must still be playing.
  app.Wait(0.3f);
  EXPECT_TRUE(voice);
  ASSERT_TRUE(app.Until([] { return SceneLoaderBase::IsSceneActive("Next"); }));
  const auto mix = Listen();
  EXPECT_LT(LevelAt(3 * kLow, mix), kSilent);
  EXPECT_GT(LevelAt(kLow, mix), kAudible);
  EXPECT_GT(LevelAt(kHigh, mix), kAudible);
  // One start for the music and one for the voice; a third would mean the music had been started
  // over.
  EXPECT_EQ(started.Count("tone"), 2) << "the music began again";
}

TEST_F(HearingTest, ASoundAskedForBehindTheCoveredScreenIsDroppedAndOnlyStops) {
  Open();
  ASSERT_TRUE(Sound::IsValidPlay());
  // Begins as a live sound, so that the wait for it to end is not over before the callback has put
  // the dropped one in its place.
  PlayingSound dropped = Sound::PlayMusic("tone");
  SceneLoaderBase::OnScreenObscured() +=
      {&owner, [&] {
         dropped = Sound::Play("tone").OnComplete(Note("complete")).OnStop(Note("stop")).Start();
         EXPECT_FALSE(dropped.IsDone()) << "a routine that waits for it would go on behind the fade";
       }};
  SceneLoaderBase::SimulateTransition("Pantry", {}, 0.2f);
  ASSERT_TRUE(app.Until([&] { return !dropped; }));
  app.Wait(0.9f);
  // The sound has ended, but its callback comes later. When it does, OnStop alone is called,
  // because the sound never played to its end.
  EXPECT_EQ(diary, "");
  app.Wait(2);
  EXPECT_EQ(diary, "stop");
  EXPECT_TRUE(Sound::PlaySound("tone"));
}

}  // namespace
}  // namespace Qor
