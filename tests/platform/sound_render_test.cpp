// What the driver renders on the virtual clock: the WAV file of a session
// holds the music, the voices and the speaker tones at their times.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>

#include "platform/backend.h"
#include "platform/platform.h"
#include "platform/sound/song_samples.h"
#include "platform/sound/sound.h"
#include "platform/state.h"
#include "tests/common/files.h"
#include "tests/platform/support/sound_fixture.h"

namespace {
namespace fs = std::filesystem;
using namespace platform;
using soundtest::MakeCmf;
using soundtest::MakeVoc;
using soundtest::Wait;

// Microseconds in a millisecond: Wait and the virtual clock count in microseconds, so 50 * kMs
// moves NowMicros by 50000.
constexpr uint64_t kMs = 1000;
constexpr int kRate = 44100;

class SoundRenderTest : public soundtest::WavSessionTest {
 protected:
  // Writes the file anew on each call before asking the driver for it by name, so a test can swap
  // the song under an unchanged name. The status starts at -1, so a SoundLoad that left it alone
  // could not pass for success (0).
  int Load(int device, const std::string& name, const std::vector<uint8_t>& bytes) {
    soundtest::WriteFile(dir_ / name, bytes);
    int status = -1;
    SoundLoad(device, name, status);
    return status;
  }
};

// Frames whose left sample is not zero: first and one past the last.
std::pair<size_t, size_t> Sounding(const soundtest::Wav& w) {
  // Starting from the far ends makes a silent recording come back as {Frames(), 0}, with first
  // greater than last. The samples are interleaved stereo, hence 2 * i for the left one.
  size_t first = w.Frames(), last = 0;
  for (size_t i = 0; i < w.Frames(); ++i)
    if (w.samples[2 * i] != 0) {
      first = std::min(first, i);
      last = i + 1;
    }
  return {first, last};
}

TEST_F(SoundRenderTest, MusicAndVoicePlayAtTheirTimes) {
  Begin();
  Wait(100 * kMs);                                               // the file starts at time 0 of the session
  ASSERT_EQ(Load(kMusicDevice, "TOY.CMF", MakeCmf(96, 48)), 0);  // half a second
  SoundStart(kMusicDevice);
  Wait(600 * kMs);
  ASSERT_EQ(Load(kVoiceDevice, "BOTON.VOC", MakeVoc(0.2, 440)), 0);
  SoundStart(kVoiceDevice);
  Wait(300 * kMs);
  soundtest::Wav w = End();
  ASSERT_EQ(w.rate, kRate);
  ASSERT_EQ(w.channels, 2);
  ASSERT_EQ(w.bits, 16);
  EXPECT_EQ(w.Frames(), static_cast<size_t>(kRate)) << "one second of session";
  EXPECT_EQ(w.Rms(0.0, 0.1), 0) << "before the music";
  EXPECT_GT(w.Rms(0.11, 0.59), 1000) << "the note";
  EXPECT_EQ(w.Rms(0.61, 0.7), 0) << "the song ended";
  EXPECT_GT(w.Rms(0.71, 0.89), 5000) << "the recording";
  EXPECT_EQ(w.Rms(0.91, 1.0), 0) << "the recording ended";
  // Music starts at once: the first sounding frame is the request's.
  EXPECT_LE(Sounding(w).first, static_cast<size_t>(0.102 * kRate)) << "within the attack";
}

// The browser edition's songs: a recording beside the song plays in place
// of the synthesis, for as long as it lasts.
TEST_F(SoundRenderTest, ARecordingBesideTheSongPlaysInsteadOfTheSynthesis) {
  Begin();
  std::vector<uint8_t> pcm;
  const int frames = 3 * kRate / 10;
  for (int i = 0; i < frames; ++i) {
    const auto v = static_cast<int16_t>(std::lround(8000 * std::sin(2 * M_PI * 1000.0 * i / kRate)));
    for (int channel = 0; channel < 2; ++channel) {
      pcm.push_back(static_cast<uint8_t>(v & 0xFF));
      pcm.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
    }
  }
  soundtest::WriteFile(dir_ / "TOY.CMF.pcm", pcm);
  ASSERT_EQ(Load(kMusicDevice, "TOY.CMF", MakeCmf(96, 48)), 0);  // half a second synthesised
  SoundStart(kMusicDevice);
  Wait(600 * kMs);
  soundtest::Wav w = End();
  // The recording is the chip's output: the mixer doubles it, as it does the chip's.
  EXPECT_NEAR(w.Rms(0.01, 0.29), 2 * 8000 / std::sqrt(2.0), 100) << "the recording";
  EXPECT_EQ(w.Rms(0.31, 0.6), 0) << "the recording ended, and with it the song";
}

TEST_F(SoundRenderTest, ASongLoadedAgainReplaysItsSamplesUntilItsFileChanges) {
  Begin();
  const size_t play = 7 * kRate / 10;
  auto plays = [&](int n, const std::vector<uint8_t>& song) {
    for (int i = 0; i < n; ++i) {
      ASSERT_EQ(Load(kMusicDevice, "TOY.CMF", song), 0);
      SoundStart(kMusicDevice);
      Wait(700 * kMs);
    }
  };
  plays(2, MakeCmf(96, 48));      // half a second each
  plays(1, MakeCmf(96, 60, 72));  // another file under the same name
  soundtest::Wav w = End();
  ASSERT_EQ(w.Frames(), 3 * play);
  auto frames = [&](int n) {
    return std::vector<int16_t>(w.samples.begin() + static_cast<std::ptrdiff_t>(2 * n * play),
                                w.samples.begin() + static_cast<std::ptrdiff_t>(2 * (n + 1) * play));
  };
  EXPECT_GT(w.Rms(0.1, 0.4), 1000);
  EXPECT_TRUE(frames(1) == frames(0)) << "the replay";
  EXPECT_FALSE(frames(2) == frames(0)) << "the new file is played";
  EXPECT_GT(w.Rms(1.4 + 0.55, 1.4 + 0.6), 1000) << "for its own length";
}

TEST_F(SoundRenderTest, ASongPlayedToItsEndIsKeptForTheNextRunAndSoundsTheSame) {
  const fs::path cache = soundtest::TestDir() / "cache";
  setenv("XDG_CACHE_HOME", cache.string().c_str(), 1);
  const fs::path kept = cache / "trotamapa";
  auto run = [&]() {
    Begin();
    EXPECT_EQ(Load(kMusicDevice, "TOY.CMF", MakeCmf(96, 48)), 0);
    SoundStart(kMusicDevice);
    for (int i = 0; i < 50; ++i) NextRetrace();  // 0.7 s: the song ends
    return End();
  };
  const soundtest::Wav first = run();
  ASSERT_TRUE(fs::exists(kept));
  ASSERT_EQ(std::distance(fs::directory_iterator(kept), fs::directory_iterator()), 1);
  const fs::path file = fs::directory_iterator(kept)->path();
  EXPECT_TRUE(run().samples == first.samples) << "replayed from the file";
  // A damaged file is passed over and made again.
  soundtest::WriteFile(file, {'T', 'M', 'S', 'A', 'M', 'P', '0', '1', 9, 9});
  EXPECT_TRUE(run().samples == first.samples) << "made again";
  EXPECT_GT(fs::file_size(file), 10u) << "and kept again";

  // Bytes sealed with a right checksum whose frame count disagrees with
  // what they hold (one more, one fewer) are refused like damaged ones; the
  // song is made again, and nothing waits for frames that are not there.
  const std::string whole = tests::ReadBytes(file);
  for (int more : {1, -1}) {
    SCOPED_TRACE(more);
    std::string odd = whole;
    odd[8] = static_cast<char>(odd[8] + more);  // the frames, low byte first
    platform::SongSamples::Seal(odd);
    soundtest::WriteFile(file, std::vector<uint8_t>(odd.begin(), odd.end()));
    EXPECT_TRUE(run().samples == first.samples) << "made again";
  }
  // A pipe of that name is passed over at once, never waited on.
  fs::remove(file);
  ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
  EXPECT_TRUE(run().samples == first.samples) << "made instead";
  // The file cut short by another program while the song plays from it.
  fs::remove(file);
  run();
  ASSERT_GT(fs::file_size(file), 10u);
  Begin();
  EXPECT_EQ(Load(kMusicDevice, "TOY.CMF", MakeCmf(96, 48)), 0);
  fs::resize_file(file, 16);
  SoundStart(kMusicDevice);
  for (int i = 0; i < 50; ++i) NextRetrace();
  EXPECT_TRUE(End().samples == first.samples) << "played whole from what was read";
  unsetenv("XDG_CACHE_HOME");
}

TEST_F(SoundRenderTest, ToneLastsItsTicksAtItsFrequency) {
  Begin();
  Wait(50 * kMs);
  SpeakerTone(1000, 2);
  // Two ticks at 18.2 a second are 109890 microseconds. SpeakerTone moves the clock on by itself,
  // without a Wait.
  EXPECT_EQ(state().backend->NowMicros(), 50000u + 109890u) << "the call took the tone's time";
  Wait(100 * kMs);
  soundtest::Wav w = End();
  auto [first, last] = Sounding(w);
  EXPECT_NEAR(static_cast<double>(first), 0.05 * kRate, 1);
  double seconds = static_cast<double>(last - first) / kRate;
  EXPECT_NEAR(seconds, 0.110, 0.001);
  int crossings = 0;
  // Counts sign changes against the frame before, hence the start at first + 1. A square wave
  // changes sign twice a cycle, so 1000 Hz over 0.11 s gives about 220 crossings, halved below to
  // get cycles.
  for (size_t i = first + 1; i < last; ++i)
    crossings += (w.samples[2 * i] > 0) != (w.samples[2 * i - 2] > 0);
  EXPECT_NEAR(crossings / 2.0 / seconds, 1000, 10);
  EXPECT_LT(w.Rms(0.06, 0.15), 8000) << "a moderate level";
}

TEST_F(SoundRenderTest, TonesOfASequenceFollowEachOther) {
  Begin();
  // The flight map's marker: 50, 350 and 50 Hz for half a tick each.
  for (double hz : {50.0, 350.0, 50.0}) SpeakerTone(hz, 0.5);
  soundtest::Wav w = End();
  // One and a half ticks are about 82.4 ms, or 3635 frames. A gap in the clock between the tones
  // would make the file longer.
  EXPECT_NEAR(static_cast<double>(w.Frames()), 1.5 / 18.2 * kRate, 2);
  auto [first, last] = Sounding(w);
  EXPECT_EQ(first, 0u);
  EXPECT_GE(last + 2, w.Frames());
}

TEST_F(SoundRenderTest, MixerSettingsScaleTheChannels) {
  Begin();
  // Three seconds of music outlast the session, so the silence at the end comes from the setting
  // and not from the song's end.
  ASSERT_EQ(Load(kMusicDevice, "TOY.CMF", MakeCmf(96, 96 * 3)), 0);
  SoundStart(kMusicDevice);
  Wait(500 * kMs);
  SoundSetting(2, 10, 100);  // start-up's settings
  SoundSetting(1, 255, 255);
  Wait(500 * kMs);
  SoundSetting(0, 0, 255);  // everything off
  Wait(500 * kMs);
  soundtest::Wav w = End();
  double full = w.Rms(0.2, 0.5), low = w.Rms(0.7, 1.0);
  ASSERT_GT(full, 1000);
  // A drop of 10 dB leaves about 0.316 of the amplitude: an RMS of 1000 would become 316.
  EXPECT_NEAR(20 * std::log10(low / full), -10, 0.5);
  EXPECT_EQ(w.Rms(1.01, 1.5), 0);
}

TEST_F(SoundRenderTest, SpeakerSoundsWithoutTheCard) {
  Begin(/*card=*/false);
  EXPECT_EQ(SoundDriverPresent(), 0);
  // Starts at the success value, so the check below shows that the load itself reported the
  // missing driver.
  int status = 0;
  SoundLoad(kVoiceDevice, "BOTON.VOC", status);
  EXPECT_EQ(status, kSoundNoDriver);
  SpeakerTone(1500, 0.05);
  soundtest::Wav w = End();
  // 0.05 ticks last about 2.75 ms, so the window ends just inside the tone.
  EXPECT_GT(w.Rms(0, 0.0027), 1000);
}

// The virtual output on its own: frames follow the clock exactly.
class CountingSource : public AudioSource {
 public:
  // The left channel counts 1 to 1000 over and over and the right one is its negative. No frame is
  // ever zero, so silence stands apart, and a lost or repeated frame shifts all values after it.
  void Render(int16_t* out, int frames) override {
    for (int i = 0; i < frames; ++i, ++n_) {
      out[2 * i] = static_cast<int16_t>(n_ % 1000 + 1);
      out[2 * i + 1] = static_cast<int16_t>(-(n_ % 1000) - 1);
    }
  }

 private:
  // Runs on across calls, so the pattern does not depend on how the frames are split into
  // requests.
  int64_t n_ = 0;
};

TEST(VirtualAudioOut, PullsEveryFrameUpToTheClock) {
  fs::create_directories(soundtest::TestDir());
  fs::path wav = soundtest::TestDir() / "virtual.wav";
  CountingSource source;
  auto out = MakeVirtualAudioOut(wav.string());
  ASSERT_TRUE(out->Open(48000, &source));
  EXPECT_EQ(out->Rate(), 48000);
  out->AdvanceTo(10000);  // the time before: silence
  out->AdvanceTo(30000);
  out->AdvanceTo(20000);  // the clock never goes back
  // 1.03 s at 48000 Hz are 49440 frames, the first 480 of them silent. The last frame is therefore
  // the source's number 48959, whose left sample is 960.
  out->AdvanceTo(1030000);
  EXPECT_FALSE(fs::exists(wav)) << "the file appears when complete";
  out->Close();
  soundtest::Wav w = soundtest::ReadWav(wav);
  ASSERT_EQ(w.rate, 48000);
  ASSERT_EQ(w.Frames(), 49440u);
  EXPECT_EQ(w.samples[2 * 479], 0);
  EXPECT_EQ(w.samples[2 * 480], 1) << "the source's first frame at 10 ms";
  EXPECT_EQ(w.samples[2 * 480 + 1], -1);
  EXPECT_EQ(w.samples[2 * 49439], (49439 - 480) % 1000 + 1) << "no frame lost or repeated";
  soundtest::RemoveTestDir();
}

TEST(VirtualAudioOut, WithoutAPathNothingIsWritten) {
  CountingSource source;
  auto out = MakeVirtualAudioOut("");
  // There is no file to look at: the test holds if opening succeeds and the later calls, even the
  // one after Close, do no harm.
  ASSERT_TRUE(out->Open(44100, &source));
  out->AdvanceTo(1000000);
  out->Close();
  out->AdvanceTo(2000000);  // closed: nothing happens
}

}  // namespace
