// The music and the recordings through the sound driver's own decoders:
// they load, last as long as they should and are not silent.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/sound/cmf_song.h"
#include "platform/sound/sound_mixer.h"
#include "platform/sound/voice_clip.h"
#include "tests/assets/support.h"

namespace {

using assettest::ReadAsset;

double RmsDb(const std::vector<int16_t>& s) {
  double sum = 0;
  for (int16_t v : s) sum += double(v) * v;
  return 20 * std::log10(std::sqrt(sum / std::max<size_t>(1, s.size())) / 32768 + 1e-12);
}

TEST(Music, PlaysHalfAMinuteToAMinuteAndEnds) {
  auto normalized = platform::NormalizeCmf(ReadAsset("TOY.CMF"));
  ASSERT_TRUE(normalized);
  const int rate = 11025;
  auto song = platform::CmfSong::Load(*normalized, rate);
  ASSERT_TRUE(song);
  std::vector<int32_t> buf(2 * 4096);
  std::vector<int16_t> left;
  while (!song->Ended() && left.size() < 70u * rate) {
    std::fill(buf.begin(), buf.end(), 0);
    int frames = song->Render(buf.data(), 4096, 65536);
    for (int i = 0; i < frames; ++i) left.push_back(static_cast<int16_t>(std::clamp(buf[2 * i], -32768, 32767)));
    if (frames < 4096) break;
  }
  double seconds = double(left.size()) / rate;
  EXPECT_GE(seconds, 30);
  EXPECT_LE(seconds, 60);
  EXPECT_GT(RmsDb(left), -35) << "audible music";
  // No long silence inside the tune.
  const size_t window = rate / 2;
  for (size_t at = 0; at + window <= left.size(); at += window)
    EXPECT_GT(RmsDb({left.begin() + at, left.begin() + at + window}), -50) << "at " << double(at) / rate << " s";
}

// One play of the song in pieces of 700 frames: the samples, then how many
// frames each piece gave (the end shows as a short piece and Ended()).
struct Play {
  std::vector<int32_t> samples;
  std::vector<int> pieces;
};
Play PlayFor(platform::CmfSong& song, double seconds, int rate, bool heard = true) {
  Play p;
  std::vector<int32_t> buf(2 * 700);
  while (!song.Ended() && p.samples.size() < 2 * static_cast<size_t>(seconds * rate)) {
    std::fill(buf.begin(), buf.end(), 0);
    int n = heard ? song.Render(buf.data(), 700, 65536) : song.Skip(700);
    p.pieces.push_back(n);
    p.samples.insert(p.samples.end(), buf.begin(), buf.begin() + 2 * n);
  }
  return p;
}

TEST(Music, EveryPlayAfterTheFirstReplaysTheSameSamples) {
  auto normalized = platform::NormalizeCmf(ReadAsset("TOY.CMF"));
  ASSERT_TRUE(normalized);
  const int rate = 44100;
  auto fresh = platform::CmfSong::Load(*normalized, rate);
  const Play whole = PlayFor(*fresh, 100, rate);
  ASSERT_TRUE(fresh->Ended());

  auto song = platform::CmfSong::Load(*normalized, rate);
  const Play cut = PlayFor(*song, 3, rate);  // stopped after 3 s
  EXPECT_TRUE(std::equal(cut.samples.begin(), cut.samples.end(), whole.samples.begin()));
  for (int play = 1; play <= 2; ++play) {
    SCOPED_TRACE(play);
    song->Rewind();
    const Play again = PlayFor(*song, 100, rate);
    EXPECT_TRUE(again.samples == whole.samples) << "the same samples";
    EXPECT_EQ(again.pieces, whole.pieces) << "ending in the same piece";
    EXPECT_TRUE(song->Ended());
    EXPECT_TRUE(song->FullyKept());
  }
  // A kept play skipped unheard and then heard again goes on with the same
  // samples where it stands, and a skip to its end ends in the same piece.
  song->Rewind();
  const Play skipped = PlayFor(*song, 5, rate, false);
  const Play rest = PlayFor(*song, 3, rate);
  EXPECT_TRUE(std::equal(rest.samples.begin(), rest.samples.end(), whole.samples.begin() + skipped.samples.size()));
  const Play toEnd = PlayFor(*song, 100, rate, false);
  EXPECT_TRUE(song->Ended());
  EXPECT_EQ(skipped.pieces.size() + rest.pieces.size() + toEnd.pieces.size(), whole.pieces.size());
  EXPECT_EQ(toEnd.pieces.back(), whole.pieces.back());
  song->Rewind();
  EXPECT_TRUE(PlayFor(*song, 100, rate).samples == whole.samples) << "and the next play is whole";

  // Kept tightly: well under the 4 bytes a frame of the samples themselves.
  EXPECT_LT(static_cast<double>(song->KeptBytes()), 0.8 * 2 * static_cast<double>(whole.samples.size()));

  // A play that passed unheard leaves the chip behind: the next play makes
  // its samples afresh, still the same.
  auto unheard = platform::CmfSong::Load(*normalized, rate);
  PlayFor(*unheard, 2, rate, false);
  unheard->Rewind();
  const Play after = PlayFor(*unheard, 4, rate);
  EXPECT_TRUE(std::equal(after.samples.begin(), after.samples.end(), whole.samples.begin()));
}

TEST(Voices, RecordingsDecodeWithinTheirLengths) {
  struct Case {
    std::string file;
    double min_s, max_s;
  };
  std::vector<Case> cases = {{"BOTON.VOC", 0.01, 0.3}, {"SALIDA.VOC", 0.1, 0.8}, {"AVION.VOC", 2, 6}};
  for (int n = 1; n <= 10; ++n) cases.push_back({"PREG" + std::to_string(n) + ".VOC", 1, 4});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    auto clip = platform::DecodeVoc(ReadAsset(c.file));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels, 1);
    double seconds = double(clip->Frames()) / clip->rate;
    EXPECT_GE(seconds, c.min_s);
    EXPECT_LE(seconds, c.max_s);
    EXPECT_GT(RmsDb(clip->samples), -30);
    // Silence is trimmed: the first and last tenths of a second are not
    // all quiet for speech.
    if (c.file.rfind("PREG", 0) == 0) {
      const size_t tenth = clip->rate / 10;
      EXPECT_GT(RmsDb({clip->samples.begin(), clip->samples.begin() + tenth}), -45);
      EXPECT_GT(RmsDb({clip->samples.end() - tenth, clip->samples.end()}), -45);
    }
  }
}

}  // namespace

// The music alone and the rest alone (the window's two streams) add up to
// the whole mix, sample for sample where nothing clips, and each part
// moves on only its own sounds.
TEST(Mixer, TheTwoPartsAddUpToTheWholeMix) {
  auto normalized = platform::NormalizeCmf(ReadAsset("TOY.CMF"));
  auto clip = platform::DecodeVoc(ReadAsset("BOTON.VOC"));
  ASSERT_TRUE(normalized && clip);
  const int rate = 44100;
  auto make = [&] {
    auto m = std::make_unique<platform::SoundMixer>(rate);
    m->SetGain(platform::SoundMixer::kMaster, 0.5);  // no clipping in the sum
    for (auto c : {platform::SoundMixer::kMusic, platform::SoundMixer::kVoice, platform::SoundMixer::kSpeaker})
      m->SetGain(c, 1.0);
    m->SetSong(std::shared_ptr<platform::CmfSong>(platform::CmfSong::Load(*normalized, rate)));
    m->StartMusic();
    m->SetClip(std::make_shared<platform::VoiceClip>(*clip));
    m->StartVoice();
    m->QueueTone(440, 3000);
    return m;
  };
  using Part = platform::AudioSource::Part;
  auto whole = make(), parts = make();
  std::vector<int16_t> a(2 * 1024), m(2 * 1024), e(2 * 1024);
  for (int block = 0; block < 40; ++block) {
    whole->Render(a.data(), 1024);
    parts->RenderPart(m.data(), 1024, Part::kMusic);
    parts->RenderPart(e.data(), 1024, Part::kEffects);
    for (size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i], m[i] + e[i]) << "block " << block << " sample " << i;
  }
  EXPECT_TRUE(parts->PartSounding(Part::kMusic));
  EXPECT_FALSE(parts->PartSounding(Part::kEffects)) << "the click and the tone have ended";
  EXPECT_EQ(parts->Endings(), whole->Endings());
}
