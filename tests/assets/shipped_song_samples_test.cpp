// The song's samples made by the build and shipped in the data folder: the
// intro's music replayed from them is byte for byte the music synthesised
// with no samples anywhere; a damaged file is passed over with one line and
// the song synthesised; the shipped file is never written, and a song
// synthesised is kept in the cache folder exactly as shipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/common/files.h"
#include "tests/common/run.h"

namespace {

namespace fs = std::filesystem;

// The build's data folder's file of song samples (there is one song).
fs::path ShippedSamples() {
  std::vector<fs::path> found;
  for (const auto& e : fs::directory_iterator(tests::BinaryDir() / "shell/assets"))
    if (e.path().extension() == ".samples") found.push_back(e.path());
  return found.size() == 1 ? found[0] : fs::path();
}

TEST(ShippedSongSamples, TheIntroSoundsTheSameFromThemDamagedOrWithout) {
  const fs::path shipped = ShippedSamples();
  ASSERT_FALSE(shipped.empty()) << "one file of song samples in the build's data folder";
  const std::string bytes = tests::ReadBytes(shipped);
  const auto stamp = fs::last_write_time(shipped);
  const fs::path dir = tests::ScratchDir();
  tests::WriteBytes(dir / "intro.txt", "wait 2500\n");  // 36 s: the whole song and the start of its next play
  // A data folder whose samples are cut short.
  const fs::path damaged = dir / "damaged";
  fs::copy(tests::AssetsDir(), damaged);
  const std::string cut = bytes.substr(0, bytes.size() / 2);
  tests::WriteBytes(damaged / shipped.filename(), cut);

  struct Case {
    const char* what;
    fs::path data;
    std::string err;  // what it says
    bool cached;      // it leaves the samples in the cache folder
  };
  const Case cases[] = {
      {"shipped", tests::BinaryDir() / "shell/assets", "", false},
      {"damaged", damaged,
       "Song samples not read whole: " + (damaged / shipped.filename()).string() + " (the song is synthesised)\n", true},
      {"none anywhere", tests::AssetsDir(), "", true},
  };
  std::string first;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path run = dir / c.what, cache = run / "cache";
    fs::create_directories(cache);
    const tests::RunResult r = tests::Run({"--headless", "--script", (dir / "intro.txt").string(), "--data",
                                           c.data.string(), "--user-dir", (run / "user").string(), "--audio-out",
                                           (run / "intro.wav").string()},
                                          run, {.env = {"XDG_CACHE_HOME=" + cache.string()}});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, c.err);
    const std::string wav = tests::ReadBytes(run / "intro.wav");
    EXPECT_GT(wav.size(), 35u * 44100 * 4) << "the whole intro";
    if (first.empty()) first = wav;
    EXPECT_TRUE(wav == first) << "the same sound, byte for byte";
    const fs::path kept = cache / "trotamapa" / shipped.filename();
    EXPECT_EQ(fs::exists(kept), c.cached);
    if (c.cached) {
      EXPECT_TRUE(tests::ReadBytes(kept) == bytes) << "kept as the build made it";
    }
  }
  EXPECT_TRUE(tests::ReadBytes(shipped) == bytes) << "never written";
  EXPECT_EQ(fs::last_write_time(shipped), stamp);
  EXPECT_TRUE(tests::ReadBytes(damaged / shipped.filename()) == cut) << "not even when damaged";
}

}  // namespace
