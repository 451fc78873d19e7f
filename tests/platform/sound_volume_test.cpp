// The player's master volume and mute, heard through the virtual output:
// the levels follow the steps, the mute silences and gives the step back,
// and the game's own requests and log do not change.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/platform.h"
#include "platform/sound/sound.h"
#include "platform/sound/volume_keys.h"
#include "platform/state.h"
#include "tests/platform/support/sound_fixture.h"

namespace {
namespace fs = std::filesystem;
using namespace platform;

constexpr uint64_t kMs = 1000;
// The length is given in ticks of about 1/18.2 s: 1.82 / 18.2 = 0.1 s.
constexpr double kToneTicks = 1.82;  // 100 ms

using SoundVolumeTest = soundtest::WavSessionTest;

// Takes amplitudes, hence 20 and not 10: half the level is about -6 dB. A level of 0 gives minus
// infinity, so silence is compared with 0 instead.
double Db(double level, double reference) { return 20 * std::log10(level / reference); }

TEST(VolumeGain, TenEvenStepsOfDecibelsDownToSilence) {
  EXPECT_EQ(VolumeGain(kVolumeSteps), 1.0) << "full leaves the samples as they are";
  EXPECT_EQ(VolumeGain(0), 0.0);
  EXPECT_EQ(VolumeGain(-3), 0.0);
  EXPECT_EQ(VolumeGain(kVolumeSteps + 1), 1.0);
  // Each step is measured against the one above it, so the loop stops short of the top; step 0
  // stays out because a gain of 0 has no finite decibels.
  for (int step = 1; step < kVolumeSteps; ++step)
    EXPECT_NEAR(Db(VolumeGain(step), VolumeGain(step + 1)), -kVolumeStepDb, 1e-9) << step;
}

// One 100 ms tone per level, 100 ms apart: the speaker's square wave has
// the same RMS as its amplitude, so levels compare exactly.
TEST_F(SoundVolumeTest, StepsAndMuteScaleEverythingHeard) {
  Begin();
  SoundLogEnable(true);
  struct Level {
    int step;
    bool muted;
  };
  // A tone lasts 100 ms and the wait after it 100 ms, so entry i sounds from 0.2 * i s on: the
  // muted one, entry 2, from 0.4 to 0.5 s. The windows measured below keep 10 ms off both edges.
  const Level levels[] = {{10, false}, {5, false}, {5, true}, {5, false}, {1, false}, {0, false}};
  for (const Level& l : levels) {
    SoundSetVolume(l.step);
    SoundSetMuted(l.muted);
    SpeakerTone(1000, kToneTicks);
    soundtest::Wait(100 * kMs);
  }
  std::vector<SoundCall> log = SoundLog();
  soundtest::Wav w = End();
  double full = w.Rms(0.01, 0.09);
  ASSERT_NEAR(full, 5000, 1);
  EXPECT_NEAR(Db(w.Rms(0.21, 0.29), full), -20, 0.05) << "step 5 is 5 x 4 dB down";
  EXPECT_EQ(w.Rms(0.41, 0.49), 0) << "muted";
  EXPECT_NEAR(Db(w.Rms(0.61, 0.69), full), -20, 0.05) << "unmuted: step 5 again";
  // Step 1 lies nine steps under full, 9 x 4 = 36 dB. That is an amplitude near 79.2, where
  // rounding to a whole sample weighs more, hence the wider tolerance.
  EXPECT_NEAR(Db(w.Rms(0.81, 0.89), full), -36, 0.2) << "the softest step";
  EXPECT_EQ(w.Rms(1.01, 1.09), 0) << "step 0";
  // One entry a tone: the volume and mute calls add none, and the muted tone is still logged.
  ASSERT_EQ(log.size(), std::size(levels));
  for (const SoundCall& c : log) EXPECT_EQ(c.text, "tone 1000 1.82") << "the volume is not logged";
}

TEST_F(SoundVolumeTest, VoiceAndMusicFollowTheVolumeOverTheGamesSettings) {
  Begin();
  soundtest::WriteFile(dir_ / "BOTON.VOC", soundtest::MakeVoc(0.5, 440));
  soundtest::WriteFile(dir_ / "TOY.CMF", soundtest::MakeCmf(96, 96));
  int voice = -1, music = -1;
  SoundLoad(kVoiceDevice, "BOTON.VOC", voice);
  ASSERT_EQ(voice, 0);
  SoundStart(kVoiceDevice);
  soundtest::Wait(200 * kMs);
  // From 0.2 s on the same voice plays two steps lower, 2 x 4 = 8 dB, so the recording holds its
  // own reference. It lasts until 0.5 s, when the music starts.
  SoundSetVolume(kVolumeSteps - 2);
  soundtest::Wait(300 * kMs);
  SoundLoad(kMusicDevice, "TOY.CMF", music);
  ASSERT_EQ(music, 0);
  SoundSetting(2, 10, 100);  // the game's music setting still counts
  SoundStart(kMusicDevice);
  soundtest::Wait(1000 * kMs);
  soundtest::Wav w = End();
  double voice_full = w.Rms(0.05, 0.19);
  ASSERT_GT(voice_full, 5000);
  EXPECT_NEAR(Db(w.Rms(0.21, 0.49), voice_full), -8, 0.1);
  // The same song at full volume and the game's setting, for reference.
  ResetState();
  // Begin would write to wav_ again, so the reference session is set up by hand with a file of its
  // own.
  fs::path reference = wav_;
  reference.replace_extension(".full.wav");
  dir_ = soundtest::FreshSession(reference.string());
  soundtest::WriteFile(dir_ / "TOY.CMF", soundtest::MakeCmf(96, 96));
  SoundInit(true);
  SoundLoad(kMusicDevice, "TOY.CMF", music);
  ASSERT_EQ(music, 0);
  SoundSetting(2, 10, 100);
  SoundStart(kMusicDevice);
  soundtest::Wait(1000 * kMs);
  SoundShutdown();
  soundtest::Wav full = soundtest::ReadWav(reference);
  double music_full = full.Rms(0.1, 0.9);
  ASSERT_GT(music_full, 100);
  // The song started at 0.5 s in the first session and at 0 in this one, so 0.6 to 1.4 s there is
  // the same stretch as 0.1 to 0.9 s here.
  EXPECT_NEAR(Db(w.Rms(0.6, 1.4), music_full), -8, 0.1);
}

TEST_F(SoundVolumeTest, LastsAcrossReopeningUntilTheStateIsReset) {
  Begin();
  SoundSetVolume(5);
  SoundSetMuted(true);
  SoundInit(true);  // as after the sound card setup
  EXPECT_EQ(SoundVolume(), 5);
  EXPECT_TRUE(SoundMuted());
  // No wait lies between the two tones, so the muted one fills 0 to 0.1 s and the next 0.1 to 0.2
  // s.
  SpeakerTone(1000, kToneTicks);
  SoundSetMuted(false);
  SpeakerTone(1000, kToneTicks);
  soundtest::Wav w = End();
  EXPECT_EQ(w.Rms(0.01, 0.09), 0);
  EXPECT_NEAR(w.Rms(0.11, 0.19), 500, 1);
  ResetState();
  EXPECT_EQ(SoundVolume(), kVolumeSteps);
  EXPECT_FALSE(SoundMuted());
}

TEST(SoundVolume, KeysStepWithinTheRangeAndLiftTheMute) {
  ResetState();
  ApplyVolumeKey(VolumeKey::kLouder);
  EXPECT_EQ(SoundVolume(), kVolumeSteps) << "full is the top";
  ApplyVolumeKey(VolumeKey::kMute);
  EXPECT_TRUE(SoundMuted());
  ApplyVolumeKey(VolumeKey::kMute);
  EXPECT_FALSE(SoundMuted());
  ApplyVolumeKey(VolumeKey::kMute);
  ApplyVolumeKey(VolumeKey::kSofter);
  EXPECT_FALSE(SoundMuted()) << "a step key brings the sound back";
  EXPECT_EQ(SoundVolume(), kVolumeSteps - 1);
  for (int i = 0; i < 2 * kVolumeSteps; ++i) ApplyVolumeKey(VolumeKey::kSofter);
  EXPECT_EQ(SoundVolume(), 0);
  ApplyVolumeKey(VolumeKey::kLouder);
  EXPECT_EQ(SoundVolume(), 1);
  ApplyVolumeKey(VolumeKey::kNone);
  EXPECT_EQ(SoundVolume(), 1);
  ResetState();
}

}  // namespace
