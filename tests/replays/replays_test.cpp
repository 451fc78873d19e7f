// Whole games played by the real program from the replay scripts of this
// folder, from the intro to the farewell text, on a first run (the user
// directory receives the shipped CONFIG.DAT and RECORDS.DAT): the files
// each game leaves, and the screens that show the participants' figures,
// against goldens.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/png_file.h"
#include "tests/common/game_run.h"

namespace {

namespace fs = std::filesystem;

struct Replay {
  const char* script;  // in tests/replays, with its "# seed N" line
  // The last two lines of the records table the game leaves (the first
  // eight stay as shipped).
  std::vector<std::string> records_end;
  // The configuration it leaves: the shipped one, or these values.
  std::vector<int> config;
  std::vector<const char*> goldens;  // shots compared with tests/golden/replays
};

const Replay kReplays[] = {
    // 60 points are no better than the tenth: the table stays as shipped.
    {"failure_limit", {"100  CABOTO", "60   POLO"}, {}, {"question", "wrong", "records"}},
    {"two_travellers", {"112  BETO", "100  CABOTO"}, {}, {"ana_panel", "ana_records", "beto_turn3", "beto_records"}},
    {"options_first",
     {"100  CABOTO", "60   POLO"},
     {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 1, 1, 4, 530, 3, 5, 1, 4, 2, 1, 1},
     {"changed", "turn", "records"}},
};

std::string Name(const ::testing::TestParamInfo<Replay>& info) { return info.param.script; }
void PrintTo(const Replay& r, std::ostream* os) { *os << r.script; }

int SeedOf(const std::string& script) {
  std::istringstream in(script);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("# seed ", 0) == 0) return std::atoi(line.c_str() + 7);
  return -1;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

void ExpectGolden(const std::string& name, const fs::path& shot) {
  platform::IndexedPicture got;
  ASSERT_TRUE(platform::ReadPng(shot.string(), got)) << shot << " was not taken";
  const fs::path golden = fs::path(TROTAMAPA_SOURCE_DIR) / "tests/golden/replays" / (name + ".png");
  const char* update = std::getenv("UPDATE_GOLDEN");
  if (update && std::string(update) == "1") {
    fs::create_directories(golden.parent_path());
    fs::copy_file(shot, golden, fs::copy_options::overwrite_existing);
    return;
  }
  platform::IndexedPicture want;
  ASSERT_TRUE(platform::ReadPng(golden.string(), want)) << golden << " is missing; make it with UPDATE_GOLDEN=1 "
                                                        << "and look at it";
  ASSERT_EQ(got.pixels.size(), want.pixels.size()) << name;
  int differ = 0, first = -1;
  for (size_t i = 0; i < got.pixels.size(); ++i)
    if (got.pixels[i] != want.pixels[i] && differ++ == 0) first = static_cast<int>(i);
  EXPECT_EQ(got.rgb, want.rgb) << name << ": the palette differs";
  if (differ == 0) return;
  const fs::path actual = fs::path(TROTAMAPA_BINARY_DIR) / "golden_actual/replays" / (name + ".png");
  fs::create_directories(actual.parent_path());
  fs::copy_file(shot, actual, fs::copy_options::overwrite_existing);
  ADD_FAILURE() << name << ": " << differ << " pixels differ from the golden, first at (" << first % 320 << ", "
                << first / 320 << "); the screen is in " << actual;
}

class WholeGame : public ::testing::TestWithParam<Replay> {};

TEST_P(WholeGame, FromTheIntroToTheFarewell) {
  const Replay& r = GetParam();
  const fs::path script = fs::path(TROTAMAPA_SOURCE_DIR) / "tests/replays" / (std::string(r.script) + ".txt");
  const int seed = SeedOf(gamerun::ReadBytes(script));
  ASSERT_GT(seed, 0) << script << " names no seed";
  const fs::path dir = fs::temp_directory_path() / ("trotamapa_replay_" + std::to_string(getpid())) / r.script;
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path user = dir / "user";

  // The shots land in the run's own directory.
  const gamerun::Result run = gamerun::Run({"--headless", "--script", script.string(), "--data",
                                            gamerun::AssetsDir().string(), "--user-dir", user.string(), "--seed",
                                            std::to_string(seed)},
                                           dir, 120, false, {}, dir);
  ASSERT_FALSE(run.timed_out);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_NE(run.out.find("FIN DEL PROGRAMA..."), std::string::npos) << "the game did not reach the farewell";

  // The files it leaves.
  const std::string shipped_records = gamerun::ReadBytes(gamerun::AssetsDir() / "RECORDS.DAT");
  size_t ninth = 0;
  for (int i = 0; i < 8; ++i) ninth = shipped_records.find("\r\n", ninth) + 2;
  EXPECT_EQ(gamerun::ReadBytes(user / "RECORDS.DAT"), shipped_records.substr(0, ninth) + Lines(r.records_end));
  std::string config = gamerun::ReadBytes(gamerun::AssetsDir() / "CONFIG.DAT");
  if (!r.config.empty()) {
    config.clear();
    for (int v : r.config) config += (v < 0 ? "-" : " ") + std::to_string(std::abs(v)) + " \r\n";
  }
  EXPECT_EQ(gamerun::ReadBytes(user / "CONFIG.DAT"), config);
  std::vector<std::string> files;
  for (const auto& e : fs::directory_iterator(user)) files.push_back(e.path().filename().string());
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"CONFIG.DAT", "RECORDS.DAT"}));

  // The screens.
  for (const char* g : r.goldens) ExpectGolden(std::string(r.script) + "_" + g, dir / (std::string(g) + ".png"));
  if (!HasFailure()) fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Replays, WholeGame, ::testing::ValuesIn(kReplays), Name);

}  // namespace
