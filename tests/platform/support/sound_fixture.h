// Test support for the sound driver: a headless back end with a virtual
// clock, writers of small CMF and VOC files, and a WAV reader.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/platform.h"
#include "platform/state.h"

namespace soundtest {

// A back end that only keeps time: waits move the clock and pull the audio
// output up to it, as the headless back end does.
class ClockBackend : public platform::Backend {
 public:
  explicit ClockBackend(std::unique_ptr<platform::AudioOut> audio) : audio_(std::move(audio)) {}
  bool Open() override { return true; }
  void Close() override {
    if (audio_) audio_->Close();
  }
  void Present(const uint8_t*, const uint8_t*) override {}
  void Pump(platform::State&) override {}
  uint64_t NowMicros() override { return now_; }
  void WaitUntilMicros(uint64_t t) override;
  platform::AudioOut* Audio() override { return audio_.get(); }

 private:
  std::unique_ptr<platform::AudioOut> audio_;
  uint64_t now_ = 0;
};

// An output whose device never opens.
class BrokenAudioOut : public platform::AudioOut {
 public:
  bool Open(int, platform::AudioSource*) override { return false; }
  void Close() override {}
  void Lock() override {}
  void Unlock() override {}
  int Rate() const override { return 0; }
};

// An output that opens, then finds it has no device after all.
class LostAudioOut : public BrokenAudioOut {
 public:
  bool Open(int, platform::AudioSource*) override { return true; }
  int Rate() const override { return 44100; }
  std::string Lost() const override { return "no device here"; }
};

// A folder for this process's sound files (in tests::ScratchRoot()), and
// its removal.
std::filesystem::path TestDir();
void RemoveTestDir();

// Installs a ClockBackend (with a virtual output writing wav_path when not
// empty) in a fresh platform state whose data directory is the test's
// scratch folder; returns that folder.
std::filesystem::path FreshSession(const std::string& wav_path = "");
void Wait(uint64_t micros);  // moves the clock on by micros
void WriteFile(const std::filesystem::path& p, const std::vector<uint8_t>& bytes);

// One note on channel 0 for note_ticks at ticks_per_second, then the end.
std::vector<uint8_t> MakeCmf(int ticks_per_second, int note_ticks, int note = 60);
// A sine of hz for seconds as 8-bit PCM in a sound-data block (block 1,
// rate from the time constant) or as 16-bit PCM in a new-format block (9).
std::vector<uint8_t> MakeVoc(double seconds, double hz, bool sixteen_bit = false, int rate = 11025);

struct Wav {
  int rate = 0, channels = 0, bits = 0;
  std::vector<int16_t> samples;  // interleaved
  size_t Frames() const { return channels ? samples.size() / static_cast<size_t>(channels) : 0; }
  // Root mean square of the left channel over [from, to) seconds.
  double Rms(double from, double to) const;
};
Wav ReadWav(const std::filesystem::path& p);

// A test whose session's sound goes to a WAV file named for the test:
// Begin starts the driver, End closes it and reads the file back.
class WavSessionTest : public ::testing::Test {
 protected:
  void Begin(bool card = true);
  Wav End();
  void TearDown() override;
  std::filesystem::path dir_, wav_;
};

}  // namespace soundtest
