// A headless session without a WAV file synthesises nothing, but what the
// devices report is the same as when the sound is heard: songs, recordings
// and speaker tones end at the same moments.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/sound/sound.h"
#include "platform/state.h"
#include "tests/platform/support/sound_fixture.h"

namespace {

using namespace platform;

// The devices' status every 10 ms through a session of music, a recording
// and tones, heard (into a file) or not.
std::string Statuses(bool heard) {
  const auto wav = soundtest::TestDir() / "heard.wav";
  const auto dir = soundtest::FreshSession(heard ? wav.string() : "");
  SoundInit(true);
  soundtest::WriteFile(dir / "TOY.CMF", soundtest::MakeCmf(96, 40));
  soundtest::WriteFile(dir / "BOTON.VOC", soundtest::MakeVoc(0.23, 440));
  int status = -1;
  SoundLoad(kMusicDevice, "TOY.CMF", status);
  SoundStart(kMusicDevice);
  std::string out;
  for (int i = 0; i < 80; ++i) {
    if (i == 20) {
      SoundLoad(kVoiceDevice, "BOTON.VOC", status);
      SoundStart(kVoiceDevice);
    }
    if (i == 50) SpeakerTone(500, 0.3);  // waits the tone out itself
    soundtest::Wait(10000);
    out += std::to_string(SoundStatus(kMusicDevice)) + std::to_string(SoundStatus(kVoiceDevice)) + " ";
  }
  SoundShutdown();
  ResetState();
  soundtest::RemoveTestDir();
  return out;
}

TEST(UnheardSound, EndsWhenHeardSoundEnds) {
  const std::string heard = Statuses(true), unheard = Statuses(false);
  EXPECT_EQ(unheard, heard);
  // Both devices played and ended within the session.
  EXPECT_NE(heard.find("11"), std::string::npos);
  EXPECT_EQ(heard.substr(heard.size() - 3), "00 ");
}

}  // namespace
