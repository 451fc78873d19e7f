// The sound driver's contract on a headless clock: requests, status codes,
// devices going idle by themselves, remembered failures, and the silent
// path without audio output.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/sound/sound.h"
#include "platform/state.h"
#include "tests/platform/support/sound_fixture.h"

namespace {
namespace fs = std::filesystem;
using namespace platform;
using soundtest::MakeCmf;
using soundtest::MakeVoc;
using soundtest::Wait;

// Microseconds in a millisecond: the session's clock and Wait count in microseconds.
constexpr uint64_t kMs = 1000;

// Gives each test a fresh session with the driver running and its log switched on. Files written
// into dir_ are loaded by their bare names.
class SoundDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = soundtest::FreshSession();
    SoundLogEnable(true);
    // Starting the driver adds nothing to the log: the list expected in the first test begins with
    // the presence query.
    SoundInit(true);
  }
  void TearDown() override {
    // The session's state goes first, then the directory its sound files were loaded from.
    ResetState();
    soundtest::RemoveTestDir();
  }
  void Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    soundtest::WriteFile(dir_ / name, bytes);
  }
  int Load(int device, const std::string& name) {
    // Starts at a value that is not success, so a SoundLoad that left the status untouched would
    // not pass for a good load.
    int status = -1;
    SoundLoad(device, name, status);
    return status;
  }
  fs::path dir_;
};

TEST_F(SoundDriverTest, LoadStartStatusStopOnBothDevices) {
  // 96 ticks a second for 96 * 5 ticks make a song of five seconds, far longer than the three
  // retraces of this test, so it cannot end by itself here.
  Write("TOY.CMF", MakeCmf(96, 96 * 5));
  Write("BOTON.VOC", MakeVoc(1.0, 440));
  ASSERT_EQ(SoundDriverPresent(), 1);
  EXPECT_EQ(Load(kMusicDevice, "TOY.CMF"), 0);
  EXPECT_EQ(SoundStatus(kMusicDevice), 0) << "loaded is not playing";
  SoundStart(kMusicDevice);
  NextRetrace();
  EXPECT_EQ(SoundStatus(kMusicDevice), 1);
  EXPECT_EQ(Load(kVoiceDevice, "BOTON.VOC"), 0);
  SoundStart(kVoiceDevice);
  NextRetrace();
  NextRetrace();
  EXPECT_EQ(SoundStatus(kVoiceDevice), 1);
  EXPECT_EQ(SoundStatus(kMusicDevice), 1) << "the devices play together";
  SoundStop(kVoiceDevice);
  EXPECT_EQ(SoundStatus(kVoiceDevice), 0);
  EXPECT_EQ(SoundStatus(kMusicDevice), 1);
  SoundStop(kMusicDevice);
  EXPECT_EQ(SoundStatus(kMusicDevice), 0);
  // No new load is needed: stopping a device leaves its file loaded.
  SoundStart(kMusicDevice);  // starts again from the beginning
  EXPECT_EQ(SoundStatus(kMusicDevice), 1);

  std::vector<std::string> got;
  // The number in front is the count of retraces at the time of the call: one NextRetrace before
  // the voice is loaded and two more after it starts give 0, 1 and 3.
  for (const SoundCall& c : SoundLog()) got.push_back(std::to_string(c.retrace) + " " + c.text);
  // Device 1 is the music and device 2 the voice; loads and status queries end with their result.
  // The status checks above are logged as well, so adding or moving one changes this list.
  std::vector<std::string> want = {
      "0 present 1", "0 load 1 TOY.CMF 0", "0 status 1 0", "0 start 1", "1 status 1 1",
      "1 load 2 BOTON.VOC 0", "1 start 2", "3 status 2 1", "3 status 1 1", "3 stop 2",
      "3 status 2 0", "3 status 1 1", "3 stop 1", "3 status 1 0", "3 start 1",
      "3 status 1 1"};
  EXPECT_EQ(got, want);
}

// A failed load returns its code and leaves its device empty: starting it
// is silent, never the sound loaded before (a click whose recording is
// missing must not replay the last question). The other device plays on.
TEST_F(SoundDriverTest, FailedLoadsReturnTheirCodeAndLeaveTheDeviceSilent) {
  Write("TOY.CMF", MakeCmf(96, 96 * 5));
  Write("BOTON.VOC", MakeVoc(1.0, 440));
  std::vector<uint8_t> cut = MakeCmf(96, 96);
  cut.resize(cut.size() - 6);  // ends inside the note-off
  std::vector<uint8_t> packed = MakeVoc(0.1, 440);
  // The header takes 26 bytes, then the block's type 1, its length 3 and the rate 1, so offset 26
  // + 5 is the byte that gives the sample coding.
  packed[26 + 5] = 1;  // 4-bit packed samples
  Write("CUT.CMF", cut);
  Write("PACKED.VOC", packed);
  // Files are judged by their content: this one has the right extension and is still refused, and
  // so is a good file given to the wrong device.
  Write("TEXT.VOC", {'h', 'o', 'l', 'a', '\n'});
  // The name exists but cannot be read as a file, which has its own code, apart from missing and
  // bad files.
  fs::create_directory(dir_ / "DIR.VOC");
  struct Case {
    int device;
    const char* name;
    int code;
  } cases[] = {
      {kVoiceDevice, "", kSoundEmptyName},
      {kMusicDevice, "", kSoundEmptyName},
      {kVoiceDevice, "NADA.VOC", kSoundFileMissing},
      {kMusicDevice, "NADA.CMF", kSoundFileMissing},
      {kVoiceDevice, "TEXT.VOC", kSoundBadFile},
      {kMusicDevice, "TEXT.VOC", kSoundBadFile},
      {kVoiceDevice, "TOY.CMF", kSoundBadFile},
      {kMusicDevice, "BOTON.VOC", kSoundBadFile},
      {kMusicDevice, "CUT.CMF", kSoundBadFile},
      {kVoiceDevice, "PACKED.VOC", kSoundBadFile},
      {kVoiceDevice, "DIR.VOC", kSoundUnreadable},
      {kMixerDevice, "BOTON.VOC", kSoundBadDevice},
      {3, "BOTON.VOC", kSoundBadDevice},
  };
  ::testing::internal::CaptureStderr();
  // Each round loads and starts both devices anew, so a case does not depend on the one before it.
  // Of the 13 cases, the two empty names and the two bad devices print nothing and TEXT.VOC is
  // reported once for its two cases, which leaves the eight lines expected below.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.device) + " " + c.name);
    ASSERT_EQ(Load(kMusicDevice, "TOY.CMF"), 0);
    ASSERT_EQ(Load(kVoiceDevice, "BOTON.VOC"), 0);
    SoundStart(kMusicDevice);
    SoundStart(kVoiceDevice);
    EXPECT_EQ(Load(c.device, c.name), c.code);
    // Asked twice: the second answer comes from the remembered failure.
    EXPECT_EQ(Load(c.device, c.name), c.code);
    // For the mixer and device 3 neither device matches, so both must still be playing after the
    // refused load.
    for (int device : {kMusicDevice, kVoiceDevice}) {
      if (device != c.device) {
        EXPECT_EQ(SoundStatus(device), 1) << "the other device plays on";
        continue;
      }
      EXPECT_EQ(SoundStatus(device), 0);
      // A start on the emptied device must not bring back the good file loaded at the top of the
      // round.
      SoundStart(device);
      EXPECT_EQ(SoundStatus(device), 0) << "nothing to play";
    }
  }
  // Each file that would not load is said once, however often it is asked
  // for (TEXT.VOC by both devices).
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "File not found: NADA.VOC (it is not heard)\n"
            "File not found: NADA.CMF (it is not heard)\n"
            "Illegal function call: TEXT.VOC is not a VOC recording (it is not heard)\n"
            "Illegal function call: TOY.CMF is not a VOC recording (it is not heard)\n"
            "Illegal function call: BOTON.VOC is not a CMF song (it is not heard)\n"
            "Illegal function call: CUT.CMF is not a CMF song (it is not heard)\n"
            "Illegal function call: PACKED.VOC is not a VOC recording (it is not heard)\n"
            "Path/File access error: DIR.VOC is a directory (it is not heard)\n");
  // A device whose load failed takes the next good file as before.
  ASSERT_EQ(Load(kVoiceDevice, "BOTON.VOC"), 0);
  SoundStart(kVoiceDevice);
  // The recording lasts 1000 ms: it is checked at 500 ms, while it plays, and at 1100 ms, after
  // its end.
  Wait(500 * kMs);
  EXPECT_EQ(SoundStatus(kVoiceDevice), 1);
  Wait(600 * kMs);
  EXPECT_EQ(SoundStatus(kVoiceDevice), 0) << "the one-second recording ended";
}

// The clock moves only by the waits, so both ends can be bracketed closely: the voice lasts 100 ms
// and is checked at 80 and 120, the song lasts 48 / 96 s = 500 ms and is checked at 480 and 520.
TEST_F(SoundDriverTest, DevicesGoIdleWhenTheirFileEnds) {
  Write("BOTON.VOC", MakeVoc(0.1, 440));
  Write("TOY.CMF", MakeCmf(96, 48));  // half a second
  ASSERT_EQ(Load(kVoiceDevice, "BOTON.VOC"), 0);
  ASSERT_EQ(Load(kMusicDevice, "TOY.CMF"), 0);
  SoundStart(kVoiceDevice);
  SoundStart(kMusicDevice);
  Wait(80 * kMs);
  EXPECT_EQ(SoundStatus(kVoiceDevice), 1);
  Wait(40 * kMs);
  EXPECT_EQ(SoundStatus(kVoiceDevice), 0);
  Wait(360 * kMs);
  EXPECT_EQ(SoundStatus(kMusicDevice), 1);
  Wait(40 * kMs);
  EXPECT_EQ(SoundStatus(kMusicDevice), 0) << "a song plays once";
  // Far longer than the song, so a song that began again after a gap would be noticed.
  Wait(2000 * kMs);
  EXPECT_EQ(SoundStatus(kMusicDevice), 0);
  SoundStart(kMusicDevice);
  EXPECT_EQ(SoundStatus(kMusicDevice), 1) << "and again when started again";
  // A file that played to its end stays loaded too, so it can be started again without a load.
  SoundStart(kVoiceDevice);
  EXPECT_EQ(SoundStatus(kVoiceDevice), 1);
}

TEST_F(SoundDriverTest, LoadingStopsWhatTheDevicePlayed) {
  Write("BOTON.VOC", MakeVoc(1.0, 440));
  Write("SALIDA.VOC", MakeVoc(1.0, 660));
  ASSERT_EQ(Load(kVoiceDevice, "BOTON.VOC"), 0);
  SoundStart(kVoiceDevice);
  // No time passes between the start and this load, so the one-second recording cannot have ended
  // by itself. The new file stays silent until it is started.
  ASSERT_EQ(Load(kVoiceDevice, "SALIDA.VOC"), 0);
  EXPECT_EQ(SoundStatus(kVoiceDevice), 0);
}

TEST_F(SoundDriverTest, FailedLoadIsRememberedUntilTheFileChanges) {
  std::vector<uint8_t> good = MakeCmf(96, 48), broken = good;
  // Spoils the signature but keeps the size, so that only the file's time can tell the two
  // versions apart.
  broken[0] = 'X';
  fs::path p = dir_ / "TOY.CMF";
  soundtest::WriteFile(p, broken);
  auto stamp = fs::last_write_time(p);
  EXPECT_EQ(Load(kMusicDevice, "TOY.CMF"), kSoundBadFile);
  // Same size and time: the driver does not read it again.
  soundtest::WriteFile(p, good);
  // Writing gave the file a new time; the old one is put back so that size and time both match the
  // remembered failure. The content is good by now, yet the old answer must come back.
  fs::last_write_time(p, stamp);
  EXPECT_EQ(Load(kMusicDevice, "TOY.CMF"), kSoundBadFile);
  EXPECT_EQ(Load(kMusicDevice, "TOY.CMF"), kSoundBadFile);
  // A newer time alone, with the same size, makes the driver read the file again.
  fs::last_write_time(p, stamp + std::chrono::seconds(1));
  EXPECT_EQ(Load(kMusicDevice, "TOY.CMF"), 0);

  // A missing file is remembered as well, but its later appearance counts as a change.
  EXPECT_EQ(Load(kVoiceDevice, "PREG1.VOC"), kSoundFileMissing);
  soundtest::WriteFile(dir_ / "PREG1.VOC", MakeVoc(0.1, 440));
  EXPECT_EQ(Load(kVoiceDevice, "PREG1.VOC"), 0) << "a file that appears is found";
}

// Every way of having no audio output ends in the same silent driver.
// An output that keeps what the driver told it about the sound.
class ToldAudioOut : public soundtest::BrokenAudioOut {
 public:
  // The output within is made without a path, so it works but writes no file. The vector belongs
  // to the caller and must outlive this object.
  explicit ToldAudioOut(std::vector<bool>* told) : out_(platform::MakeVirtualAudioOut("")), told_(told) {}
  // Replaces the base class's Open, so that the driver gets an output that works.
  bool Open(int rate, platform::AudioSource* source) override { return out_->Open(rate, source); }
  int Rate() const override { return out_->Rate(); }
  void SetSounding(bool sounding) override {
    // Keeps only changes: the driver may repeat itself, and the tests can still compare the whole
    // list. The first value is kept whatever it is.
    if (told_->empty() || told_->back() != sounding) told_->push_back(sounding);
  }

 private:
  std::unique_ptr<platform::AudioOut> out_;
  std::vector<bool>* told_;
};

TEST(SoundDriverOutput, IsToldWhetherAnythingSounds) {
  fs::path dir = soundtest::FreshSession();
  soundtest::WriteFile(dir / "BOTON.VOC", MakeVoc(0.1, 440));
  std::vector<bool> told;
  auto out = std::make_unique<ToldAudioOut>(&told);
  // The backend has to be in place before SoundInit, so that the driver opens this output and not
  // the session's own.
  state().backend = std::make_unique<soundtest::ClockBackend>(std::move(out));
  SoundInit(true);
  int status = -1;
  SoundLoad(kVoiceDevice, "BOTON.VOC", status);
  ASSERT_EQ(status, 0);
  // Starting the driver and loading a file tell the output only that nothing sounds.
  EXPECT_EQ(told, std::vector<bool>({false}));
  SoundStart(kVoiceDevice);
  EXPECT_EQ(told, std::vector<bool>({false, true})) << "at the request";
  NextRetrace();
  EXPECT_EQ(told.back(), true) << "still playing";
  // ClockBackend's clock moves only when told; the output is not pulled
  // here, so stopping is what ends the sound.
  SoundStop(kVoiceDevice);
  EXPECT_EQ(told, std::vector<bool>({false, true, false}));
  // No false follows the tone by the time the call returns, so the list ends with true.
  SpeakerTone(440, 1);
  EXPECT_EQ(told, std::vector<bool>({false, true, false, true})) << "a tone sounds too";
  ResetState();
  soundtest::RemoveTestDir();
}

// The ways to end up without a sound driver. The first passes false to SoundInit and keeps the
// session's backend; the others pass true and change the backend or its output.
enum class NoAudio { kDisabled,
                     kNoBackend,
                     kBackendWithoutAudio,
                     kOpenFails,
                     kDeviceLost };

// Has no SetUp, because the test body must put the backend of its case in place between
// FreshSession and SoundInit.
class NoDriverTest : public ::testing::TestWithParam<NoAudio> {
 protected:
  void TearDown() override {
    ResetState();
    soundtest::RemoveTestDir();
  }
};

TEST_P(NoDriverTest, EverythingIsSilentAndHarmless) {
  fs::path dir = soundtest::FreshSession();
  soundtest::WriteFile(dir / "BOTON.VOC", MakeVoc(0.1, 440));
  State& s = state();
  switch (GetParam()) {
    case NoAudio::kDisabled: break;
    // There is no clock either in this case, so the code below checks the backend before asking
    // for the time.
    case NoAudio::kNoBackend: s.backend.reset(); break;
    case NoAudio::kBackendWithoutAudio:
      s.backend = std::make_unique<soundtest::ClockBackend>(nullptr);
      break;
    case NoAudio::kOpenFails:
      s.backend = std::make_unique<soundtest::ClockBackend>(
          std::make_unique<soundtest::BrokenAudioOut>());
      break;
    case NoAudio::kDeviceLost:
      s.backend = std::make_unique<soundtest::ClockBackend>(std::make_unique<soundtest::LostAudioOut>());
      break;
  }
  SoundLogEnable(true);
  ::testing::internal::CaptureStderr();
  SoundInit(GetParam() != NoAudio::kDisabled);
  SoundRetrace();  // where an output that opens in the background tells
  // The second call shows that the lost device is reported once and not at each retrace.
  SoundRetrace();
  const std::string said = ::testing::internal::GetCapturedStderr();
  // Only a lost device is worth a message; an output that fails to open leaves the program silent
  // in both senses.
  EXPECT_EQ(said, GetParam() == NoAudio::kDeviceLost ? "Sin sonido: no hay dispositivo de audio (no device here)\n" : "");
  EXPECT_EQ(SoundDriverPresent(), 0);
  int status = 0;
  // The file exists and is a good recording, so the code can only come from the absent driver.
  SoundLoad(kVoiceDevice, "BOTON.VOC", status);
  EXPECT_EQ(status, kSoundNoDriver);
  // An empty name is refused before the driver is looked for, so its code is the same with and
  // without sound.
  SoundLoad(kVoiceDevice, "", status);
  EXPECT_EQ(status, kSoundEmptyName);
  SoundStart(kVoiceDevice);
  SoundSetting(2, 10, 100);
  EXPECT_EQ(SoundStatus(kVoiceDevice), 0);
  SoundStop(kVoiceDevice);
  uint64_t before = s.backend ? s.backend->NowMicros() : 0;
  SpeakerTone(1000, 2);
  if (s.backend) {
    // Tones are measured in ticks of 1 / 18.2 s: 2 / 18.2 = 0.109890 s, and the call takes that
    // time even though nothing is heard.
    EXPECT_EQ(s.backend->NowMicros() - before, 109890u) << "a tone takes its time";
  }
  // The presence query, two loads, start, setting, status, stop and tone make eight. Requests are
  // logged without a driver too, while SoundInit and the retraces add nothing.
  EXPECT_EQ(SoundLog().size(), 8u);
}

// The values are listed by hand: a new NoAudio value is not tested until it is added here.
INSTANTIATE_TEST_SUITE_P(Ways, NoDriverTest,
                         ::testing::Values(NoAudio::kDisabled, NoAudio::kNoBackend,
                                           NoAudio::kBackendWithoutAudio, NoAudio::kOpenFails,
                                           NoAudio::kDeviceLost));

}  // namespace
