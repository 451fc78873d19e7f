// The music and recordings played by the sound driver itself on the
// headless back end, whose audio goes to a WAV file on the virtual clock:
// each loads, plays, stops by itself when it is a recording, and is heard.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/kit/kit.h"
#include "platform/platform.h"
#include "platform/sound/sound.h"
#include "platform/state.h"
#include "tests/assets/support.h"
#include "tests/common/files.h"
#include "tests/common/program.h"
#include "tests/common/script.h"

namespace {

// RMS level in dB of a 16-bit stereo WAV file's samples.
double WavRmsDb(const std::string& path) {
  auto b = assettest::ReadBytes(path);
  if (b.size() <= 44) return -200;
  double sum = 0;
  size_t n = (b.size() - 44) / 2;
  for (size_t i = 0; i < n; ++i) {
    int16_t v = static_cast<int16_t>(b[44 + 2 * i] | b[45 + 2 * i] << 8);
    sum += double(v) * v;
  }
  return 20 * std::log10(std::sqrt(sum / n) / 32768 + 1e-12);
}

class DriverPlayback : public ::testing::Test {
 protected:
  std::string Play(int device, const std::string& file, double seconds, int& status_after) {
    const std::string wav = tests::ScratchFile(file + ".wav").string();
    // The run lasts as long as its script: wait well past the playback.
    const std::filesystem::path script = tests::WriteScript(
        tests::ScratchFile("").parent_path(),
        tests::Wait(static_cast<int>(seconds * platform::kRetraceHz) + 100), file + ".txt");
    tests::StartProgram({.script = script, .audioOut = wav});
    platform::DetectAdapter();
    platform::SoundInit(true);
    EXPECT_NE(platform::SoundDriverPresent(), 0);
    int status = -1;
    platform::SoundLoad(device, file, status);
    EXPECT_EQ(status, 0) << file;
    platform::SoundStart(device);
    EXPECT_NE(platform::SoundStatus(device), 0) << file << " plays";
    platform::WaitRetrace(static_cast<int>(seconds * platform::kRetraceHz));
    status_after = platform::SoundStatus(device);
    platform::SoundShutdown();
    tests::EndProgram();
    return wav;
  }
};

TEST_F(DriverPlayback, RecordingsAreHeardAndEnd) {
  for (const char* f : {"PREG1.VOC", "PREG7.VOC", "BOTON.VOC", "SALIDA.VOC", "AVION.VOC"}) {
    int after = -1;
    std::string wav = Play(platform::kVoiceDevice, f, 4.5, after);
    EXPECT_EQ(after, 0) << f << " has ended after 4.5 s";
    EXPECT_GT(WavRmsDb(wav), -55) << f;
    std::filesystem::remove(wav);
  }
}

TEST_F(DriverPlayback, MusicIsHeardAndStillPlaysAfterFiveSeconds) {
  int after = 0;
  std::string wav = Play(platform::kMusicDevice, "TOY.CMF", 5, after);
  EXPECT_NE(after, 0);
  EXPECT_GT(WavRmsDb(wav), -40);
  std::filesystem::remove(wav);
}

}  // namespace
