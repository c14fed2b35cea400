/*
 * These cases look at the state of the audio system rather than at its output: which speaker a
 * sound gets, how volumes and mutes combine, and what is stored over a restart. The vibration
 * motor and the table of language sounds are covered too. The constructor opens the app for each
 * case, and a case that restarts has to call Open() again before playing sounds.
 */
#include "engine/core/clock.h"
#include "engine/core/prefs.h"
#include "engine/device/services/vibrator.h"
#include "framework/core/ads_interop.h"
#include "services/audio/language_audio.h"
#include "services/audio/vibration.h"
#include "tests/services/audio/sound_fixture.h"

namespace Qor {
namespace {

using Sound = AudioController;

class GroupsTest : public SoundFixture {
 protected:
  GroupsTest() { Open(); }

  static engine::Ref<engine::Speaker> SpeakerOf(PlayingSound sound) {
    engine::Ref<engine::Speaker> speaker;
    EXPECT_TRUE(sound.TryGetSource(speaker));
    return speaker;
  }
};

TEST_F(GroupsTest, IdleSpeakersAreUsedAgainInOrder) {
  const auto first = SpeakerOf(Sound::PlaySound("tone"));
  // The first sound is still playing, so the second needs a speaker of its own. After 1.1 seconds
  // both have ended and the first speaker is taken again.
  EXPECT_FALSE(SpeakerOf(Sound::PlaySound("tone")) == first);
  app.Wait(1.1f);
  EXPECT_TRUE(SpeakerOf(Sound::PlaySound("tone")) == first);
  EXPECT_EQ(first->Name(), "[FX] AudioSources");
}

TEST_F(GroupsTest, VolumesMultiplyAndAGroupFadesInRealTime) {
  auto& music = Sound::GetGroup(StreamGroup::MUSIC);
  float told = 0;
  music.OnGroupVolumeChanged += {&owner, [&](float volume) { told = volume; }};
  const auto speaker = SpeakerOf(Sound::PlayMusic("tone", 0.8f));
  Sound::SetMusicVolume(0.5f);
  // The sound's 0.8 times the 0.5 set for music times a further 0.3 gives 0.12. The listener hears
  // of the group's part alone, 0.5 times 0.3, or 0.15.
  EXPECT_FLOAT_EQ(speaker->volume, 0.12f);
  EXPECT_FLOAT_EQ(told, 0.15f);

  // With game time standing still, the fade can advance only on real time.
  engine::clock::SetScale(0);
  music.SetVolume(0, 1.f);
  app.Wait(0.5f);
  EXPECT_NEAR(music.Volume(), 0.2f, 0.001f);
  app.Wait(0.7f);
  EXPECT_EQ(speaker->volume, 0);
}

TEST_F(GroupsTest, ASoundsOwnMuteOutlastsItsGroups) {
  const auto muted = SpeakerOf(Sound::PlaySound("tone").Mute(true));
  Sound::MuteAllStreams(true);
  // Started under the general mute, this one is silent because of its group alone and must come
  // back with it.
  const auto other = SpeakerOf(Sound::PlaySound("tone"));
  EXPECT_TRUE(other->mute);
  EXPECT_FALSE(Sound::IsEnabledSounds());
  Sound::MuteAllStreams(false);
  EXPECT_TRUE(muted->mute);
  EXPECT_FALSE(other->mute);
}

TEST_F(GroupsTest, OnlyWhatWasSavedComesBackAfterARestart) {
  Sound::EnableMusic(false);
  Sound::MuteStreams(StreamGroup::FX, true);
  Sound::SetSoundsVolume(0.25f, true);
  // The level without the second argument takes effect but is not stored, and the ads stay
  // audible. Stored, even 0.005 counts as silence for the ads.
  Sound::SetVolume(0.005f);
  EXPECT_FALSE(ADS::Core::AdsInterop::muteSounds());
  Sound::SetVolume(0.005f, true);
  EXPECT_TRUE(ADS::Core::AdsInterop::muteSounds());

  app.Restart();
  Open();
  EXPECT_EQ(engine::Prefs::GetInt("qorgroupmutedMUSIC"), 1);
  EXPECT_TRUE(Sound::GetGroup(StreamGroup::MUSIC).IsMuted());
  EXPECT_FALSE(Sound::GetGroup(StreamGroup::FX).IsMuted());
  // The stored volume for sounds reaches the voice group as well.
  EXPECT_EQ(Sound::GetGroupVolume(StreamGroup::VOICE), 0.25f);
  EXPECT_EQ(Sound::GetVolume(), 0.005f);
  EXPECT_TRUE(ADS::Core::AdsInterop::muteSounds());
}

TEST_F(GroupsTest, ListenersAddSoundsOfTheirOwnAndCannotBreakTheGroup) {
  auto& effects = Sound::GetGroup(StreamGroup::FX);
  // Nothing here plays "engine"; the listener adds one to the count, and that alone makes the
  // answer true.
  effects.OnSoundPlayingRequest += {&owner, [](std::string_view name, int& count) { count += name == "engine"; }};
  effects.OnStopSound += {&owner, [](std::string_view, int& count) {
                            count += 2;
                            // What the listener added before it threw still counts: its 2 and the
                            // group's own sound make 3.
                            throw std::runtime_error("broken");
                          }};
  EXPECT_TRUE(Sound::IsSoundPlaying("engine"));
  Sound::PlaySound({"tone", "two steps"});
  // "two steps" is only queued behind "tone", so it is found just when the queue is asked for too.
  EXPECT_FALSE(Sound::IsSoundPlaying("two steps"));
  EXPECT_TRUE(Sound::IsSoundPlaying("two steps", true));
  EXPECT_EQ(Sound::StopSound("two steps"), 3);
  EXPECT_EQ(app.Claim("Audio group FX"), 1);
}

TEST_F(GroupsTest, AFailedMotorStaysOffForTheRunButTheChoiceIsKept) {
  Vibration::SetEnabled(false);
  Vibration::Vibrate(20);
  EXPECT_EQ(engine::Vibrator::Current().CallCount(), 0);

  Vibration::SetEnabled(true);
  engine::Vibrator::Current().health = engine::ServiceHealth::Missing;
  Vibration::Vibrate(20);
  // Stores the choice, yet the motor stays off after its failure. The single complaint below shows
  // that it was not tried again.
  Vibration::SetEnabled(true, true);
  Vibration::Cancel();
  EXPECT_EQ(app.Claim("class not found!"), 1);
  EXPECT_FALSE(Vibration::IsEnabled());

  app.Restart();
  Vibration::VibratePattern({0, 30, 10, 30});
  EXPECT_THAT(engine::Vibrator::Current().LastPattern(), testing::ElementsAre(0, 30, 10, 30));
}

TEST_F(GroupsTest, AScenesOwnTableHoldsOnlyWhatItHasLoaded) {
  const auto table = engine::Object::Create("Sounds")->Add<::LanguageAudio>();
  // Asking for a sound does not load it.
  EXPECT_FALSE(table->GetSoundByName("victory"));
  table->LoadSoundByName("victory", false);
  table->ReleaseLanguageSounds();
  EXPECT_EQ((*::LanguageAudio::Instance)->GetSoundByName("victory").Name(), "victory");
}

}  // namespace
}  // namespace Qor
