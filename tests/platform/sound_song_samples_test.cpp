// The tight store of a song's samples gives back exactly what it was given,
// whatever the signal (smooth, full-scale jumps, noise), across its blocks,
// read in any chunks, and takes less room than the samples themselves.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/sound/song_samples.h"

namespace {

using platform::SongSamples;

std::vector<int16_t> Signal(const char* kind, int frames) {
  std::vector<int16_t> s(2 * static_cast<size_t>(frames));
  std::mt19937 random(7);
  for (int i = 0; i < frames; ++i) {
    for (int k = 0; k < 2; ++k) {
      double v = 0;
      if (std::string(kind) == "sine") v = 12000 * std::sin(i * (0.01 + 0.003 * k));
      if (std::string(kind) == "extremes") v = ((i / (1 + k)) % 2) ? 32767 : -32768;
      if (std::string(kind) == "noise") v = static_cast<int16_t>(random());
      s[2 * static_cast<size_t>(i) + static_cast<size_t>(k)] = static_cast<int16_t>(v);
    }
  }
  return s;
}

TEST(SongSamples, GivesBackExactlyWhatItKept) {
  struct Case {
    const char* kind;
    double max_bytes_per_sample;  // what the store may take
  };
  // 70000 frames fill several blocks even at one byte a sample.
  for (Case c : {Case{"sine", 1.5}, Case{"extremes", 3.0}, Case{"noise", 3.0}}) {
    SCOPED_TRACE(c.kind);
    const int frames = 70000;
    const std::vector<int16_t> in = Signal(c.kind, frames);
    SongSamples store;
    // Appended in uneven pieces, as the chip makes them.
    for (int at = 0, n = 1; at < frames; at += n, n = n * 3 % 1013 + 1)
      store.Append(in.data() + 2 * at, std::min(n, frames - at));
    ASSERT_EQ(store.Frames(), static_cast<uint64_t>(frames));
    EXPECT_LE(static_cast<double>(store.Bytes()), c.max_bytes_per_sample * 2 * frames + (64 << 10));

    std::vector<int16_t> out(in.size(), 0);
    SongSamples::Cursor cur;
    int at = 0;
    for (int n = 1; at < frames; n = n * 7 % 997 + 1) {
      // Some pieces only move on, the next ones must still be right.
      if (n % 5 == 0) {
        const int skipped = store.Read(cur, nullptr, n);
        at += skipped;
        continue;
      }
      const int got = store.Read(cur, out.data() + 2 * at, n);
      ASSERT_EQ(got, std::min(n, frames - at));
      for (int i = 0; i < 2 * got; ++i)
        ASSERT_EQ(out[2 * static_cast<size_t>(at) + static_cast<size_t>(i)],
                  in[2 * static_cast<size_t>(at) + static_cast<size_t>(i)])
            << "frame " << at + i / 2;
      at += got;
    }
    EXPECT_EQ(store.Read(cur, out.data(), 10), 0) << "nothing past the end";
  }
}

TEST(SongSamples, AReaderAtTheEndGoesOnWithWhatIsAddedLater) {
  const std::vector<int16_t> in = Signal("sine", 40000);
  SongSamples store;
  store.Append(in.data(), 20000);
  SongSamples::Cursor cur = store.End();
  store.Append(in.data() + 40000, 20000);
  std::vector<int16_t> out(40000);
  ASSERT_EQ(store.Read(cur, out.data(), 20000), 20000);
  EXPECT_TRUE(std::equal(out.begin(), out.end(), in.begin() + 40000));
}

TEST(SongSamples, ComeBackFromTheirBytesAndRefuseOthers) {
  const std::vector<int16_t> in = Signal("sine", 70000);
  SongSamples store;
  store.Append(in.data(), 70000);
  const std::string bytes = store.Save();
  SongSamples back;
  ASSERT_TRUE(back.Restore(bytes));
  ASSERT_EQ(back.Frames(), 70000u);
  std::vector<int16_t> out(in.size());
  SongSamples::Cursor c;
  ASSERT_EQ(back.Read(c, out.data(), 70000), 70000);
  EXPECT_TRUE(out == in);

  // Read where they lie (a mapped file), then added to: the new frames go
  // to a block of the store's own, after the restored ones.
  {
    auto held = std::make_shared<const std::string>(bytes);
    SongSamples mapped;
    ASSERT_TRUE(mapped.Restore(*held, held));
    const std::vector<int16_t> more = Signal("noise", 5000);
    mapped.Append(more.data(), 5000);
    std::vector<int16_t> all(in.size() + more.size());
    SongSamples::Cursor m;
    ASSERT_EQ(mapped.Read(m, all.data(), 75000), 75000);
    EXPECT_TRUE(std::equal(in.begin(), in.end(), all.begin()));
    EXPECT_TRUE(std::equal(more.begin(), more.end(), all.begin() + static_cast<std::ptrdiff_t>(in.size())));
    EXPECT_EQ(*held, bytes) << "the restored bytes are only read";
  }

  struct Bad {
    const char* what;
    std::string bytes;
  };
  std::string flipped = bytes;
  flipped[bytes.size() / 2] = static_cast<char>(flipped[bytes.size() / 2] ^ 0x80);
  std::string more_frames = bytes;
  more_frames[8] = static_cast<char>(more_frames[8] + 1);
  for (const Bad& b : {Bad{"empty", ""}, Bad{"cut short", bytes.substr(0, bytes.size() - 3)},
                       Bad{"with more after", bytes + "x"}, Bad{"another magic", "X" + bytes.substr(1)},
                       Bad{"a frame more than there are", more_frames}, Bad{"a byte changed", flipped}}) {
    SCOPED_TRACE(b.what);
    SongSamples s;
    EXPECT_FALSE(s.Restore(b.bytes));
    EXPECT_EQ(s.Frames(), 0u);
  }
}

}  // namespace
