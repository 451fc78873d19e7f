// An output that plays the songs itself from recordings of them (as the
// browser's page does) and only moves the mixer's music on by its own
// clock: the driver tells it which song plays, from where and how loud,
// and the songs still end, count their endings and go idle as they would
// if the mixer rendered them.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/platform.h"
#include "platform/sound/sound.h"
#include "platform/state.h"
#include "tests/platform/support/sound_fixture.h"

namespace {
using namespace platform;
using soundtest::MakeCmf;
using soundtest::MakeVoc;

constexpr int kRate = 44100;

// Follows the music at each lock as the page's clock says, and renders
// only the effects when asked.
class PageOut : public AudioOut {
 public:
  bool Open(int, AudioSource* source) override {
    source_ = source;
    return true;
  }
  void Close() override { source_ = nullptr; }
  void Lock() override {
    if (!source_) return;
    const AudioSource::MusicPlay m = source_->Music();
    if (m.play != 0 && clock_ > m.frame) source_->SkipMusic(static_cast<int>(clock_ - m.frame));
  }
  void Unlock() override {}
  int Rate() const override { return kRate; }

  // The page's song has got this far into its play.
  void Reach(double seconds) { clock_ = static_cast<uint64_t>(std::lround(seconds * kRate)); }
  AudioSource::MusicPlay Music() const { return source_->Music(); }
  AudioSource* source_ = nullptr;

 private:
  uint64_t clock_ = 0;
};

class PageMusicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = soundtest::FreshSession();
    auto out = std::make_unique<PageOut>();
    out_ = out.get();
    state().backend = std::make_unique<soundtest::ClockBackend>(std::move(out));
    SoundInit(true);
  }
  void TearDown() override {
    ResetState();
    soundtest::RemoveTestDir();
  }
  int Load(int device, const std::string& name, const std::vector<uint8_t>& bytes) {
    soundtest::WriteFile(dir_ / name, bytes);
    int status = -1;
    SoundLoad(device, name, status);
    return status;
  }
  std::filesystem::path dir_;
  PageOut* out_ = nullptr;
};

TEST_F(PageMusicTest, TheOutputIsToldWhichSongPlaysFromWhereAndHowLoud) {
  ASSERT_EQ(Load(kMusicDevice, "TOY.CMF", MakeCmf(96, 48)), 0);  // half a second
  EXPECT_EQ(out_->Music().file, "") << "loaded, not started";
  SoundStart(kMusicDevice);
  AudioSource::MusicPlay m = out_->Music();
  EXPECT_EQ(m.file, DataFile("TOY.CMF"));
  EXPECT_EQ(m.frame, 0u);
  EXPECT_DOUBLE_EQ(m.gain, 2.0) << "the chip's samples doubled, as the mixer does";
  const uint64_t first = m.play;

  // The game's settings and the player's volume and mute, as the mixer
  // would apply them.
  SoundSetting(2, 25, 100);  // music at a quarter: half the amplitude
  EXPECT_NEAR(out_->Music().gain, 1.0, 1e-4);
  SoundSetMuted(true);
  EXPECT_EQ(out_->Music().gain, 0.0);
  SoundSetMuted(false);
  EXPECT_NEAR(out_->Music().gain, 1.0, 1e-4);

  // It goes on as the output's clock goes, and ends where the song does.
  out_->Reach(0.3);
  EXPECT_EQ(SoundStatus(kMusicDevice), 1);
  EXPECT_EQ(out_->Music().frame, static_cast<uint64_t>(0.3 * kRate));
  const uint64_t endings = SoundEndings();
  out_->Reach(0.6);
  EXPECT_EQ(SoundStatus(kMusicDevice), 0) << "the song has ended";
  EXPECT_EQ(SoundEndings(), endings + 1) << "a waiting screen is woken by its end";
  EXPECT_EQ(out_->Music().file, "") << "nothing plays";

  // A start again is a new play from its beginning.
  out_->Reach(0);
  SoundStart(kMusicDevice);
  EXPECT_GT(out_->Music().play, first);
  EXPECT_EQ(out_->Music().frame, 0u);
  SoundStop(kMusicDevice);
  EXPECT_EQ(out_->Music().file, "");
}

// The song the page plays is not in the effects part: a click over it is
// rendered alone and moves the song on by nothing.
TEST_F(PageMusicTest, EffectsRenderAloneWhileTheSongFollowsTheClock) {
  ASSERT_EQ(Load(kMusicDevice, "TOY.CMF", MakeCmf(96, 48)), 0);
  ASSERT_EQ(Load(kVoiceDevice, "BOTON.VOC", MakeVoc(0.1, 440)), 0);
  SoundStart(kMusicDevice);
  SoundStart(kVoiceDevice);
  std::vector<int16_t> block(2 * 2048);
  double sum = 0;
  for (int i = 0; i < 4; ++i) {
    out_->source_->RenderPart(block.data(), 2048, AudioSource::Part::kEffects);
    for (int16_t v : block) sum += std::abs(v);
  }
  EXPECT_GT(sum, 0) << "the click";
  EXPECT_EQ(SoundStatus(kVoiceDevice), 0) << "the click has ended";
  EXPECT_EQ(out_->Music().frame, 0u) << "the song stands where the page's clock is";
  EXPECT_EQ(SoundStatus(kMusicDevice), 1);
}

}  // namespace
