/*
 * Plays the two one-second test clips through the sound system and checks how long each sound
 * lives, when its clips start and in which order its callbacks run. Play() builds a handler that
 * takes options until Start(), while PlaySound(), PlayVoice() and PlayMusic() start at once; both
 * ways lead to a PlayingSound handle. A handle is true while its sound lives and converts to the
 * seconds left. Time moves on through the app's Wait(), Frames() and Until(), during which
 * callbacks write into `diary` and the mixer's start events fill `starts`.
 */
#include <locale>

#include "engine/core/clock.h"
#include "engine/device/device.h"
#include "framework/core/pause_manager.h"
#include "tests/services/audio/sound_fixture.h"

namespace Qor {
namespace {

using engine::clock::RealTime;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pair;
using Sound = AudioController;

/// A sequence takes a frame or two at each of its steps.
constexpr float kSlack = 0.12f;

class PlaybackTest : public SoundFixture {
 protected:
  PlaybackTest() {
    Open();
    // The time noted is the absolute RealTime(), not an offset from the moment a test began to
    // play.
    engine::Mixer::Get().on_start +=
        {&owner, [this](const engine::Speaker& speaker) { starts.emplace_back(speaker.GetClip().Name(), RealTime()); }};
  }

  // Measures from this call and not from the start of the sound, so a one-second clip already half
  // played gives 0.5. A paused sound still counts as alive.
  float SecondsUntilOver(PlayingSound sound) {
    const float from = RealTime();
    EXPECT_TRUE(app.Until([&] { return !sound; }));
    return RealTime() - from;
  }

  // Compares with the absolute clock, so it fits sounds begun while the clock is still near zero.
  // A test that waits first has to add that time.
  static auto StartedAt(std::string name, float time) { return Pair(name, FloatNear(time, kSlack)); }

  std::vector<std::pair<std::string, float>> starts;
};

engine::Routine AfterVoice(engine::Callback<> next_step) {
  co_await Sound::PlayVoice("tone");
  next_step();
}

// The clock starts near zero and "tone" lasts a second, so the routine goes on at about 1.
TEST_F(PlaybackTest, AStepThatWaitsForAVoiceFollowsAfterItsLengthWithNoSoundDevice) {
  engine::StartRoutine(&owner, AfterVoice(Note("next")));
  ASSERT_TRUE(app.Until([&] { return diary == "next"; }));
  EXPECT_NEAR(RealTime(), 1, 0.05f);
}

TEST_F(PlaybackTest, OnlyASoundThatEndsByItselfCompletesAndItStopsFirst) {
  Sound::Play("tone").OnComplete(Note("complete ")).OnStop(Note("stop ")).Start().Stop();
  app.Wait(2);
  // Emptying the diary here keeps the first half's entry out of the second half's check.
  EXPECT_EQ(std::exchange(diary, {}), "stop ");

  SecondsUntilOver(Sound::Play("tone").OnComplete(Note("complete ")).OnStop(Note("stop ")).Start());
  EXPECT_EQ(diary, "stop complete ");
}

TEST_F(PlaybackTest, AnEndedHandleNeverReachesTheNextSoundOnItsStream) {
  const PlayingSound first = Sound::PlaySound("tone");
  app.Wait(0.25f);
  // A quarter of a second has been played, which leaves 1 - 0.25 = 0.75.
  EXPECT_NEAR(static_cast<float>(first), 0.75f, 0.02f);
  first.Stop();

  const PlayingSound second = Sound::PlaySound("two steps");
  // `first` has ended, so its volume and its Stop() must not touch `second`, which may use the
  // same stream. A completion callback added this late is still called, but on a later frame: the
  // diary is empty right after the call and filled after Frames().
  first.Volume(0).OnComplete(Note("late")).Stop();
  EXPECT_TRUE(first == nullptr);
  EXPECT_TRUE(first != second);
  // An ended handle gives a fixed 0.1 and not zero, so the seconds left can't be used to tell
  // whether a sound is over. Test the handle itself for that.
  EXPECT_EQ(static_cast<float>(first), 0.1f);
  EXPECT_EQ(second.Volume(), 1);
  EXPECT_EQ(diary, "");
  app.Frames();
  EXPECT_EQ(diary, "late");
  EXPECT_TRUE(second);
}

TEST_F(PlaybackTest, AStopCallbackMayStartTheNextSoundOnTheSameStream) {
  // Lives outside the callback because `start_next` runs inside the first sound's stop callback
  // and its handle is needed afterwards.
  PlayingSound next;
  const auto start_next = [&] { next = Sound::Play("two steps").OnStop(Note("2 ")).OnComplete(Note("2! ")).Start(); };
  SecondsUntilOver(Sound::Play({"tone", "||0.1"}).OnStop({&owner, start_next}).OnComplete(Note("1! ")).Start());
  // The new sound starts between the stop and the completion of the first. That completion must
  // still be heard, once, and must not be taken for the new sound's.
  EXPECT_EQ(diary, "1! ");
  EXPECT_NEAR(SecondsUntilOver(next), 1, kSlack);
  EXPECT_EQ(diary, "1! 2 2! ");
}

// A pause mark counts as a pause just inside a list; alone it is looked up as a clip name and not
// found. A list needs at least one clip that exists, so "nothing" with a pause fails twice: for
// the name and for the whole queue.
TEST_F(PlaybackTest, WhatCannotBePlayedIsLoggedAndStillCallsBack) {
  using Names = std::vector<std::string>;
  using Clips = std::vector<engine::Clip>;
  // Each case builds its handler only when the loop calls it, so its errors are logged within its
  // own pass.
  const std::pair<AudioHandler (*)(), std::vector<std::string_view>> cases[] = {
      {[] { return Sound::Play("||0.5"); }, {"Sound [||0.5] not found!"}},
      {[] {
         return Sound::Play(Names{"nothing", "||1"});
       },
       {"[nothing] not found", "No sound was found for a queue!"}},
      {[] { return Sound::Play(engine::Clip{}); }, {"NULL AudioClip"}},
      {[] { return Sound::PlayRandom(Names{}); }, {"ArgumentNull - Audio clip names can not be empty!"}},
      {[] { return Sound::PlayRandom(Clips{}); }, {"ArgumentNull - AudioClips can not be empty!"}},
  };
  for (const auto& [make, errors] : cases) {
    SCOPED_TRACE(errors.back());
    EXPECT_FALSE(make().OnStop(Note("stop ")).OnComplete(Note("complete ")).Start());
    app.Frames();
    // For a sound that can't start, completion comes before stop, the reverse of a sound that has
    // played to its end.
    EXPECT_EQ(std::exchange(diary, {}), "complete stop ");
    for (const auto error : errors) EXPECT_EQ(app.Claim(error), 1);
  }
}

TEST_F(PlaybackTest, PausesInAListAreReadWithADecimalPointWhateverTheLocale) {
  struct DecimalComma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  // The new locale owns the facet and deletes it, so there is no delete here. The comma is in
  // force just for the PlaySound() call, and the old locale is back before anything else runs.
  const std::locale before = std::locale::global({std::locale::classic(), new DecimalComma});
  const PlayingSound sound = Sound::PlaySound({"tone", "||0.25", "||soon", "||0.25", "two steps", "||1"});
  std::locale::global(before);

  const float promised = sound;
  // The clips and pauses add up to 1 + 0.25 + 0.25 + 1 + 1 = 3.5, with nothing for the unreadable
  // "||soon"; the handle's figure is about a tenth higher. "two steps" starts after the first
  // three of these, at 1.5.
  EXPECT_NEAR(promised, 3.6f, 0.05f);
  EXPECT_NEAR(SecondsUntilOver(sound), promised, kSlack);
  EXPECT_THAT(starts, ElementsAre(StartedAt("tone", 0), StartedAt("two steps", 1.5f)));
}

TEST_F(PlaybackTest, AnIntervalGoesBeforeEveryClipOnTopOfTheListsPauses) {
  SecondsUntilOver(Sound::PlaySound({"tone", "||1", "two steps"}, StreamGroup::FX, 0.5f));
  // The second start is the interval, the first clip, the listed pause and the interval again: 0.5
  // + 1 + 1 + 0.5 = 3.
  EXPECT_THAT(starts, ElementsAre(StartedAt("tone", 0.5f), StartedAt("two steps", 3)));
}

TEST_F(PlaybackTest, ARepeatedSequenceWaitsItsIntervalsEachTimeAndCompletesOnce) {
  SecondsUntilOver(Sound::Play("tone").Intervals({0.5f}).Loops(3).OnComplete(Note("complete")).Start());
  // One round is 0.5 of interval and 1 of clip, plus about 0.05 for the steps of the sequence, so
  // the starts lie 1.55 apart.
  EXPECT_THAT(starts, ElementsAre(StartedAt("tone", 0.5f), StartedAt("tone", 2.05f), StartedAt("tone", 3.6f)));
  EXPECT_EQ(diary, "complete");

  const PlayingSound endless = Sound::PlaySound({"tone", "two steps"}, StreamGroup::FX, 0, 1, true);
  app.Wait(9);
  EXPECT_TRUE(endless.Loop());
  // Switching the loop off lets the current round play out. A round is two clips of a second, so
  // at most about two seconds remain.
  EXPECT_LT(SecondsUntilOver(endless.Loop(false)), 2.1f);
}

TEST_F(PlaybackTest, AskingALoopToRepeatIsRefusedButItStillEnds) {
  const PlayingSound sound = Sound::PlaySound("tone", StreamGroup::FX, 1, true);
  app.Wait(2.5f);
  // After 2.5 seconds the clip is halfway through its third pass. Loops(3) is refused with a log
  // entry but still ends the looping, so the sound stops at the end of this pass, 0.5 later.
  EXPECT_NEAR(SecondsUntilOver(sound.Loops(3)), 0.5f, kSlack);
  EXPECT_EQ(app.Claim("Set repetitions not supported"), 1);
}

TEST_F(PlaybackTest, NeitherKindOfPauseCountsAsTheEnd) {
  const PlayingSound held = Sound::PlaySound("tone").Pause(true);
  PauseManager::SetPause(true);
  const PlayingSound begun_in_pause = Sound::PlaySound("tone");
  // Its 0.5 pause and one-second clip run on under the global pause. Both other sounds are held
  // meanwhile and must still have their full second afterwards.
  EXPECT_NEAR(SecondsUntilOver(Sound::Play({"||0.5", "tone"}).IgnorePause(true).Start()), 1.5f, kSlack);

  PauseManager::SetPause(false);
  EXPECT_NEAR(SecondsUntilOver(begun_in_pause), 1, kSlack);
  EXPECT_NEAR(SecondsUntilOver(held.Pause(false)), 1, kSlack);
}

TEST_F(PlaybackTest, PitchStartTimeAndTimeScaleShortenASound) {
  EXPECT_NEAR(SecondsUntilOver(Sound::Play("tone").Pitch(2).Start()), 0.5f, 0.04f);
  // A start time beyond the clip wraps round: 2.75 in a one-second clip begins at 0.75 and leaves
  // 0.25.
  EXPECT_NEAR(SecondsUntilOver(Sound::Play("tone").StartTime(2.75f).Start()), 0.25f, 0.04f);

  const PlayingSound sound = Sound::PlaySound("tone");
  // The group has to follow the time scale for this to work. SecondsUntilOver() reads real time,
  // so four times the speed shows as a quarter of a second.
  Sound::GetGroup(StreamGroup::FX).SetHandleTimeScale(true);
  engine::clock::SetScale(4);
  EXPECT_NEAR(SecondsUntilOver(sound), 0.25f, 0.05f);
}

TEST_F(PlaybackTest, AFadeOutEndsWithTheClipAndANewFadeReplacesTheOld) {
  const PlayingSound sound = Sound::PlaySound("tone").FadeVolume(0, 0.4f, Note("first "));
  app.Wait(0.2f);
  sound.FadeVolume(1, 0.2f, Note("second "));
  app.Wait(0.3f);
  // The replaced fade must not call back, not even after the 0.4 seconds it would have taken.
  EXPECT_EQ(diary, "second ");

  // Half a second of the clip is left, so the two-second fade is shortened to that. After 0.25 it
  // is halfway, at volume 0.5, and the sound ends with the clip.
  sound.Stop(2);
  app.Wait(0.25f);
  EXPECT_NEAR(sound.Volume(), 0.5f, 0.06f);
  EXPECT_NEAR(SecondsUntilOver(sound), 0.25f, 0.05f);
}

TEST_F(PlaybackTest, FadingOutAGroupSparesTheNextSoundOnAnIdleStream) {
  Sound::PlaySound("tone", StreamGroup::FX, 1, true).Stop();
  Sound::GetGroup(StreamGroup::FX).StopSounds(0.3f);
  // The group's fade begins while the stream is idle. If it lingered there, it would cut this
  // sound off after 0.3 instead of 1.
  EXPECT_NEAR(SecondsUntilOver(Sound::PlaySound("tone")), 1, 0.05f);
}

TEST_F(PlaybackTest, AVoiceJoinsItselfWhileAnEffectOverlaps) {
  const PlayingSound voice = Sound::PlayVoice("tone");
  app.Wait(0.5f);
  // The name matches whatever its case. The running voice is returned with the new volume and loop
  // applied, so no further start is noted: one voice and two effects make three.
  EXPECT_TRUE(Sound::PlayVoice("TONE", 0.4f, true) == voice);
  EXPECT_TRUE(Sound::PlaySound("tone") != Sound::PlaySound("tone"));
  EXPECT_EQ(starts.size(), 3);
  EXPECT_EQ(voice.Volume(), 0.4f);
  EXPECT_TRUE(voice.Loop());
  EXPECT_EQ(Sound::StopSound("Tone"), 3);
}

TEST_F(PlaybackTest, NewMusicStopsTheOldUnlessSomebodyWaitsForItsEnd) {
  const PlayingSound first = Sound::PlayMusic("tone");
  const PlayingSound second = Sound::PlayMusic("two steps", 1, false).OnComplete(Note("complete"));
  EXPECT_FALSE(first);
  Sound::PlayMusic("tone");
  EXPECT_TRUE(second);
  // The second piece has a completion callback, so it is kept playing and the refusal is logged.
  // The first had none and was stopped.
  EXPECT_EQ(app.Claim("[MUSIC] Sound two steps cannot be stopped due to SOLO playback"), 1);
}

TEST_F(PlaybackTest, AStartedHandlerPassesOnSomeOptionsAndRefusesOthers) {
  AudioHandler handler = Sound::Play("tone");
  const PlayingSound sound = handler.Start();
  handler.Volume(0.3f).LikeVoice();
  EXPECT_EQ(sound.Volume(), 0.3f);
  EXPECT_EQ(app.Claim("Can't be changed Group after start"), 1);
  sound.Stop();
  handler.Start();
  // The handler can start again once its sound has stopped. It plays as an effect, which shows
  // that the refused LikeVoice() left the group alone.
  EXPECT_TRUE(Sound::IsSoundPlaying("tone", StreamGroup::FX));
}

TEST_F(PlaybackTest, APhraseMovesTheMouthOnlyWhenItCanBeHeard) {
  const engine::Callback<bool> mouth{&owner, [this](bool talking) { diary += talking ? "open " : "shut "; }};
  SecondsUntilOver(Sound::Play("tone").StartPhrase(mouth));
  Sound::MuteStreams(StreamGroup::VOICE, true);
  // With the voice streams muted the phrase doesn't start and `mouth` is not called, so the diary
  // keeps just the entries of the first phrase.
  EXPECT_FALSE(Sound::Play("tone").StartPhrase(mouth));
  EXPECT_EQ(diary, "open shut ");
}

TEST_F(PlaybackTest, SoundsOnCallersSpeakersAreAllStoppedAndSurviveTheirSpeakersEnd) {
  const auto new_speaker = [] { return engine::Object::Create("Radio")->Add<engine::Speaker>(); };
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(Sound::PlaySound("tone", new_speaker()), 1, 0.01f);
  Sound::Release();
  EXPECT_FALSE(Sound::IsSoundPlaying("tone"));

  const auto doomed = new_speaker();
  const PlayingSound endless = Sound::Play({"tone", "two steps"}).Loop(true).Start(doomed);
  doomed->GetObject().DestroyAfter(0.5f);
  // The sequence would loop for ever, so its end can come only from the speaker's object,
  // destroyed after 0.5.
  EXPECT_LT(SecondsUntilOver(endless), 0.7f);
}

TEST_F(PlaybackTest, AnEditorIsToldOfASoundThatWasNeverStarted) {
  engine::Device::Current().in_editor = true;
  Sound::PlaySound("tone");
  // The temporary handler dies at the end of this statement without a Start(), which is what gets
  // reported.
  Sound::Play("two steps");
  EXPECT_EQ(app.Claim("you did not call Start()\ntwo steps"), 1);
}

}  // namespace
}  // namespace Qor
