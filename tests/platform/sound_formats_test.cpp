// Reading the driver's file formats: VOC recordings and the checking and
// rewriting of CMF songs before the player sees them.
#include <gtest/gtest.h>

#include "platform/sound/cmf_song.h"
#include "platform/sound/voice_clip.h"
#include "tests/platform/support/sound_fixture.h"

namespace {
using platform::DecodeVoc;
using platform::NormalizeCmf;
using Bytes = std::vector<uint8_t>;

// A VOC file of the given blocks (type, then data; the length is added).
Bytes Voc(std::initializer_list<std::pair<int, Bytes>> blocks) {
  Bytes f = soundtest::MakeVoc(0, 0);
  f.resize(26);
  for (const auto& [type, data] : blocks) {
    f.push_back(static_cast<uint8_t>(type));
    size_t n = data.size();
    f.insert(f.end(), {uint8_t(n), uint8_t(n >> 8), uint8_t(n >> 16)});
    f.insert(f.end(), data.begin(), data.end());
  }
  f.push_back(0);
  return f;
}

TEST(DecodeVoc, ReadsEachKindOfSoundBlock) {
  // 8-bit at 1e6 / (256 - 156) = 10000 Hz, a marker, a pause of 3 frames,
  // a text, then two more samples continuing the first block.
  auto clip = DecodeVoc(Voc({{1, {156, 0, 128, 255, 0}},
                             {4, {1, 0}},
                             {3, {2, 0, 156}},
                             {5, {'h', 'i', 0}},
                             {2, {129, 127}}}));
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->rate, 10000);
  EXPECT_EQ(clip->channels, 1);
  EXPECT_EQ(clip->samples, (std::vector<int16_t>{0, 127 * 256, -128 * 256, 0, 0, 0, 256, -256}));

  // 16-bit stereo in the new format block.
  auto stereo = DecodeVoc(Voc({{9, {0x44, 0xAC, 0, 0, 16, 2, 4, 0, 0, 0, 0, 0,  //
                                    0x01, 0x00, 0xFF, 0xFF, 0x00, 0x80, 0xFF, 0x7F}}}));
  ASSERT_TRUE(stereo);
  EXPECT_EQ(stereo->rate, 44100);
  EXPECT_EQ(stereo->channels, 2);
  EXPECT_EQ(stereo->Frames(), 2u);
  EXPECT_EQ(stereo->samples, (std::vector<int16_t>{1, -1, -32768, 32767}));

  // An extended block makes the next sound-data block stereo at 22 kHz.
  auto extended = DecodeVoc(Voc({{8, {0x53, 0xE9, 0, 1}}, {1, {0, 0, 128, 128, 200, 56}}}));
  ASSERT_TRUE(extended);
  EXPECT_EQ(extended->channels, 2);
  EXPECT_EQ(extended->rate, 22049);
  EXPECT_EQ(extended->Frames(), 2u);
}

TEST(DecodeVoc, RefusesWhatItCannotPlay) {
  Bytes bad_signature = Voc({{1, {156, 0, 128}}});
  bad_signature[0] = 'c';
  const Bytes cases[] = {
      bad_signature,
      Bytes(10, 0),                                                  // too short for a header
      Voc({}),                                                       // no sound at all
      Voc({{1, {156, 1, 128, 128}}}),                                // 4-bit packed samples
      Voc({{9, {0x44, 0xAC, 0, 0, 8, 1, 6, 0, 0, 0, 0, 0, 1, 2}}}),  // a-law
      Voc({{1, {156, 0, 128}}, {1, {100, 0, 128}}}),                 // the rate changes
      Voc({{2, {128, 128}}}),                                        // continues nothing
  };
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_FALSE(DecodeVoc(cases[i])) << "case " << i;
}

// A CMF file with one instrument and the given event stream.
Bytes Cmf(const Bytes& events, uint16_t version = 0x0101, uint16_t ticks_per_second = 96) {
  Bytes f = soundtest::MakeCmf(ticks_per_second, 1);
  f[4] = static_cast<uint8_t>(version);
  f[5] = static_cast<uint8_t>(version >> 8);
  f.resize(56);
  f.insert(f.end(), events.begin(), events.end());
  return f;
}

// The events of a normalized file after the program changes it begins with.
Bytes Events(const Bytes& normalized) {
  const size_t start = 56 + 16 * 3;
  EXPECT_GE(normalized.size(), start);
  for (uint8_t ch = 0; ch < 16; ++ch) {
    EXPECT_EQ(normalized[56 + 3 * ch], 0);
    EXPECT_EQ(normalized[57 + 3 * ch], 0xC0 | ch);
    EXPECT_EQ(normalized[58 + 3 * ch], 0);
  }
  return Bytes(normalized.begin() + start, normalized.end());
}

TEST(NormalizeCmf, RewritesEventsIntoThePlainForm) {
  struct Case {
    const char* what;
    Bytes in, out;
  } cases[] = {
      {"running status gets explicit status bytes",
       {0, 0x91, 60, 100, 10, 62, 100, 0x81, 1, 60, 0},
       {0, 0x91, 60, 100, 10, 0x91, 62, 100, 0x81, 0x01, 0x91, 60, 0, 0, 0xFF, 0x2F, 0}},
      {"meta and system events go, their delays stay",
       {5, 0xFF, 0x51, 3, 7, 0xA1, 0x20, 5, 0xF0, 1, 2, 0xF7, 0x81, 0x00, 0x90, 60, 100, 20,
        0xFF, 0x2F, 0, 0x90, 1, 1},
       {0x81, 0x0A, 0x90, 60, 100, 20, 0xFF, 0x2F, 0}},
      {"a song without an end gets one",
       {0, 0xC2, 5, 7},
       {0, 0xC2, 5, 7, 0xFF, 0x2F, 0}},
      {"a song of no length lasts one tick",
       {0, 0xB0, 0x67, 1, 0, 0xFF, 0x2F, 0},
       {0, 0xB0, 0x67, 1, 1, 0xFF, 0x2F, 0}},
  };
  for (const Case& c : cases) {
    auto n = NormalizeCmf(Cmf(c.in));
    ASSERT_TRUE(n) << c.what;
    EXPECT_EQ(Events(*n), c.out) << c.what;
    EXPECT_TRUE(platform::CmfSong::Load(*n, 44100)) << c.what;
  }
  // Version 1.0 files count their instruments in one byte.
  Bytes old = Cmf({0, 0x90, 60, 100, 10, 0x80, 60, 0});
  old[4] = 0;
  old[37] = 0x55;  // not part of the count
  auto n = NormalizeCmf(old);
  ASSERT_TRUE(n);
  EXPECT_EQ((*n)[36] | ((*n)[37] << 8), 1);
}

TEST(NormalizeCmf, RefusesBrokenSongs) {
  Bytes instruments_past_end = Cmf({0, 0x90, 60, 100});
  instruments_past_end[36] = 200;
  Bytes music_past_end = Cmf({0, 0x90, 60, 100});
  music_past_end[8] = 200;
  struct Case {
    const char* what;
    Bytes file;
  } cases[] = {
      {"not CMF", Bytes(64, 'x')},
      {"version 2", Cmf({0, 0x90, 60, 100}, 0x0200)},
      {"no ticks per second", Cmf({0, 0x90, 60, 100}, 0x0101, 0)},
      {"instruments past the end", instruments_past_end},
      {"music past the end", music_past_end},
      {"event cut short", Cmf({0, 0x90, 60})},
      {"delay cut short", Cmf({0, 0x90, 60, 100, 0x81})},
      {"data byte with the top bit", Cmf({0, 0x90, 60, 0x80})},
      {"running status before any status", Cmf({0, 60, 100})},
      {"meta event longer than the file", Cmf({0, 0xFF, 0x01, 20, 'a'})},
  };
  for (const Case& c : cases) EXPECT_FALSE(NormalizeCmf(c.file)) << c.what;
}

}  // namespace
