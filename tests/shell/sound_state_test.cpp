/*
 * Checks how data::DeriveSoundState turns the music and effects flags, together with the presence
 * of a driver, into active flags, button and exit sounds and mixer settings. The fixture installs
 * a back end with its own clock after resetting the shared state, and one table of cases runs
 * through it. Each case sets up the driver and enables its log before deriving, because the mixer
 * settings are read back from that log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/sound_state.h"
#include "data/state.h"
#include "platform/backend.h"
#include "platform/platform.h"
#include "platform/sound/sound.h"
#include "platform/state.h"

namespace {

// A back end that only keeps time and has a silent virtual audio output, so
// the sound driver can be present or absent.
class QuietBackend : public platform::Backend {
 public:
  bool Open() override { return true; }
  void Close() override { audio_->Close(); }
  void Present(const uint8_t*, const uint8_t*) override {}
  void Pump(platform::State&) override {}
  uint64_t NowMicros() override { return now_; }
  // Jumps the clock to the requested time, so a wait ends without real time passing.
  void WaitUntilMicros(uint64_t t) override { now_ = t; }
  platform::AudioOut* Audio() override { return audio_.get(); }

 private:
  std::unique_ptr<platform::VirtualAudioOut> audio_ = platform::MakeVirtualAudioOut("");
  uint64_t now_ = 0;
};

class SoundState : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ResetState();
    data::ResetState();
    platform::state().backend = std::make_unique<QuietBackend>();
  }
  void TearDown() override {
    platform::SoundResetState();
    platform::ResetState();
    data::ResetState();
  }
};

TEST_F(SoundState, FromTheFlagsAndTheDriver) {
  struct Case {
    int music, effects;
    bool driver;
    int musicActive, voiceActive;
    const char* button;
    const char* exit;
    std::vector<std::string> mixer;  // settings sent to the driver
  };
  const std::vector<std::string> kMixer = {"setting 2 10 100", "setting 1 255 255"};
  // Music needs its flag and the driver; effects without a driver fall back to "PC", with
  // voiceActive 0. Mixer settings are expected only with effects on and a driver present, so flags
  // 1, 0 with a driver expect none.
  const Case cases[] = {
      {1, 1, true, 1, 1, "BOTON.VOC", "SALIDA.VOC", kMixer},
      {0, 1, true, 0, 1, "BOTON.VOC", "SALIDA.VOC", kMixer},
      {1, 0, true, 1, 0, "", "", {}},
      {0, 0, true, 0, 0, "", "", {}},
      {1, 1, false, 0, 0, "PC", "PC", {}},
      {1, 0, false, 0, 0, "", "", {}},
      {2, -1, true, 1, 1, "BOTON.VOC", "SALIDA.VOC", kMixer},  // any non-zero flag is on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("music " + std::to_string(c.music) + " effects " + std::to_string(c.effects) +
                 (c.driver ? " with driver" : " without driver"));
    platform::SoundInit(c.driver);
    platform::SoundLogEnable(true);
    data::state().config.musicFlag = static_cast<int16_t>(c.music);
    data::state().config.effectsFlag = static_cast<int16_t>(c.effects);
    data::state().sound.buttonSound = "stale";  // derived afresh every time
    data::DeriveSoundState();
    const data::SoundState& s = data::state().sound;
    EXPECT_EQ(s.driverPresent != 0, c.driver);
    // Compared exactly, so flags of 2 and -1 must both come out as 1.
    EXPECT_EQ(s.musicActive, c.musicActive);
    EXPECT_EQ(s.voiceEffectsActive, c.voiceActive);
    EXPECT_EQ(s.buttonSound, c.button);
    EXPECT_EQ(s.exitSound, c.exit);
    std::vector<std::string> mixer;
    // Keeps the logged order, so a swapped or repeated setting fails the comparison too.
    for (const auto& call : platform::SoundLog())
      if (call.text.rfind("setting", 0) == 0) mixer.push_back(call.text);
    EXPECT_EQ(mixer, c.mixer);
    platform::SoundResetState();
  }
}

}  // namespace
