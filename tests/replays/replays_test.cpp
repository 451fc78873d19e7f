// Whole games played by the real program from the replay scripts of this
// folder, from the intro to the farewell text, on a first run (the user
// directory receives the shipped CONFIG.DAT and RECORDS.DAT): the files
// each game leaves, and the screens that show the participants' figures,
// against goldens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>

#include "platform/kit/png_file.h"
#include "platform/platform.h"
#include "platform/sound/sound.h"
#include "shell/command_line.h"
#include "shell/program.h"
#include "shell/screen_places.h"
#include "tests/common/files.h"
#include "tests/common/golden.h"
#include "tests/common/run.h"

namespace {

namespace fs = std::filesystem;

struct Replay {
  const char* script;  // in tests/replays, with its "# seed N" line
  // The last two lines of the records table the game leaves (the first
  // eight stay as shipped).
  std::vector<std::string> recordsEnd;
  // The configuration it leaves: the shipped one, or these values.
  std::vector<int> config;
  std::vector<const char*> goldens;  // shots compared with tests/golden/replays
  // The AJUSTES.TXT it leaves; empty for none.
  std::string settings = {};
  // The report it saves, compared with tests/golden/report/SCRIPT.txt and
  // .csv once its date and time are taken out.
  bool report = false;
};

const Replay kReplays[] = {
    // 60 points are no better than the tenth: the table stays as shipped.
    {"failure_limit", {"100  CABOTO", "60   POLO"}, {}, {"question", "wrong", "limit", "records", "results"}},
    {"two_travellers", {"112  BETO", "100  CABOTO"}, {}, {"ana_panel", "ana_landed", "ana_records", "beto_turn3", "beto_records", "results"}},
    {"options_first",
     {"100  CABOTO", "60   POLO"},
     {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 1, 1, 4, 530, 3, 5, 1, 4, 2, 1, 1},
     {"changed", "turn", "limit", "records", "results"}},
    // By taps alone: 80 points for \xD6\xA5IGO (ÍÑIGO), typed on the on-screen keyboard.
    // Her answers after the game: scrolled, the misses asked again (no points
    // change), the results by category, her list again from the results.
    {"review_practice",
     {"100  CABOTO", "60   POLO"},
     {},
     {"review", "review_end", "practice", "practice_result", "practice_4", "back", "results", "categories", "again"}},
    {"touch_alone", {"100  CABOTO", "80   \xD6\xA5IGO"}, {}, {"keyboard", "selection", "limit", "records"}},
    // The map question and the flag questions, switched on in "Más opciones".
    {"where_is_it",
     {"132  ANA", "100  CABOTO"},
     {},
     {"flag", "ask", "inset", "right", "turn", "records"},
     "TROTAMAPA AJUSTES 1\r\npregunta_mapa = 1\r\nbanderas = 1\r\nbanderas_parecidas = 1\r\nventana_ancho = 960\r\n"
     "ventana_alto = 720\r\npantalla_completa = 0\r\nescala_entera = 0\r\nconjunto_paises = 0\r\nmi_lista = \r\nclase = 0\r\n"},
    // The class code of the command line ("# clase"): the game the code
    // gives, whatever the seed, and its report.
    {"class_code", {"100  CABOTO", "60   POLO"}, {}, {"turn", "question", "review", "results"}, {}, true},
    // The classroom mode ("# aula").
    {"classroom", {"100  CABOTO", "60   POLO"}, {}, {"refused", "menu"}},
};

std::string Name(const ::testing::TestParamInfo<std::tuple<Replay, bool>>& info) {
  return std::string(std::get<0>(info.param).script) + (std::get<1>(info.param) ? "_window_waits" : "");
}
void PrintTo(const Replay& r, std::ostream* os) { *os << r.script; }

int SeedOf(const std::string& script) {
  std::istringstream in(script);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("# seed ", 0) == 0) return std::atoi(line.c_str() + 7);
  return -1;
}

// The options a script's head asks for: "# clase N" and "# aula".
std::vector<std::string> HeadOptions(const std::string& script) {
  std::vector<std::string> options;
  std::istringstream in(script);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("# clase ", 0) == 0) options.insert(options.end(), {"--clase", line.substr(8)});
    if (line == "# aula") options.push_back("--aula");
  }
  return options;
}

// A report without its date and time, which are the clock's.
std::string WithoutTheTime(const std::string& text) {
  static const std::regex kDate("[0-9]{2}/[0-9]{2}/[0-9]{4}"), kTime("[0-9]{2}:[0-9]{2}:[0-9]{2}");
  return std::regex_replace(std::regex_replace(text, kDate, "DD/MM/AAAA"), kTime, "hh:mm:ss");
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

// Each replay both with a pass at every retrace and with the window's
// waits, which sleep through quiet retraces: the game must not tell them
// apart.
class WholeGame : public ::testing::TestWithParam<std::tuple<Replay, bool>> {};

TEST_P(WholeGame, FromTheIntroToTheFarewell) {
  const Replay& r = std::get<0>(GetParam());
  const bool windowWaits = std::get<1>(GetParam());
  const fs::path script = fs::path(TROTAMAPA_SOURCE_DIR) / "tests/replays" / (std::string(r.script) + ".txt");
  const int seed = SeedOf(tests::ReadBytes(script));
  ASSERT_GT(seed, 0) << script << " names no seed";
  const fs::path dir = tests::ScratchDir();
  const fs::path user = dir / "user";

  // The shots land in the run's own directory.
  std::vector<std::string> args = {"--headless", "--script", script.string(), "--data", tests::AssetsDir().string(),
                                   "--user-dir", user.string(), "--seed", std::to_string(seed)};
  if (windowWaits) args.push_back("--window-waits");
  const std::vector<std::string> head = HeadOptions(tests::ReadBytes(script));
  args.insert(args.end(), head.begin(), head.end());
  const tests::RunResult run = tests::Run(args, dir, {.timeoutSeconds = 120, .asNobody = false, .cwd = dir});
  ASSERT_FALSE(run.timedOut);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err.rfind(r.report ? "Report written: " : "", 0), 0u) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), r.report ? 1 : 0) << run.err;
  EXPECT_NE(run.out.find("FIN DEL PROGRAMA..."), std::string::npos) << "the game did not reach the farewell";

  // The files it leaves.
  const std::string shipped_records = tests::ReadBytes(tests::AssetsDir() / "RECORDS.DAT");
  size_t ninth = 0;
  for (int i = 0; i < 8; ++i) ninth = shipped_records.find("\r\n", ninth) + 2;
  EXPECT_EQ(tests::ReadBytes(user / "RECORDS.DAT"), shipped_records.substr(0, ninth) + Lines(r.recordsEnd));
  std::string config = tests::ReadBytes(tests::AssetsDir() / "CONFIG.DAT");
  if (!r.config.empty()) {
    config.clear();
    for (int v : r.config) config += (v < 0 ? "-" : " ") + std::to_string(std::abs(v)) + " \r\n";
  }
  EXPECT_EQ(tests::ReadBytes(user / "CONFIG.DAT"), config);
  std::vector<std::string> files;
  for (const auto& e : fs::directory_iterator(user)) {
    const std::string name = e.path().filename().string();
    if (!r.report || name.rfind("informe-", 0) != 0) {
      files.push_back(name);
      continue;
    }
    const std::string kind = e.path().extension().string();
    const fs::path golden = tests::SourceDir() / "tests/golden/report" / (std::string(r.script) + kind);
    if (std::getenv("UPDATE_GOLDEN") != nullptr && !windowWaits) {
      fs::create_directories(golden.parent_path());
      std::ofstream(golden, std::ios::binary) << WithoutTheTime(tests::ReadBytes(e.path()));
    }
    EXPECT_EQ(WithoutTheTime(tests::ReadBytes(e.path())), tests::ReadBytes(golden)) << name;
    files.push_back("informe" + kind);
  }
  std::sort(files.begin(), files.end());
  if (r.report) {
    EXPECT_NE(std::find(files.begin(), files.end(), "informe.txt"), files.end());
    EXPECT_NE(std::find(files.begin(), files.end(), "informe.csv"), files.end());
  }
  std::vector<std::string> left = {"CONFIG.DAT", "RECORDS.DAT", "trotamapa.lock"};
  if (r.report) left = {"CONFIG.DAT", "RECORDS.DAT", "informe.csv", "informe.txt", "trotamapa.lock"};
  if (!r.settings.empty()) {
    left.insert(left.begin(), "AJUSTES.TXT");
    EXPECT_EQ(tests::ReadBytes(user / "AJUSTES.TXT"), r.settings);
  }
  EXPECT_EQ(files, left);

  // The screens.
  for (const char* g : r.goldens)
    tests::ExpectGoldenFile("replays/" + std::string(r.script) + "_" + g, dir / (std::string(g) + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Replays, WholeGame, ::testing::Combine(::testing::ValuesIn(kReplays), ::testing::Bool()),
                         Name);

// What one run in this process leaves: its shots by name and its sound log.
struct InProcessRun {
  std::map<std::string, std::string> shots;
  std::vector<std::string> sounds;
};

// Plays the script through shell::RunProgram, as main does, in dir (where
// its shots land), then ends the session as main does.
InProcessRun PlayInProcess(const fs::path& script, int seed, const fs::path& dir) {
  const fs::path cwd = fs::current_path();
  fs::current_path(dir);
  platform::SoundLogEnable(true);
  const shell::CommandLine c = shell::ParseCommandLine({"--headless", "--script", script.string(), "--data",
                                                        tests::AssetsDir().string(), "--user-dir",
                                                        (dir / "user").string(), "--seed", std::to_string(seed)});
  try {
    shell::RunProgram(c);
  } catch (const platform::QuitRequested&) {
  } catch (const platform::FatalError& e) {
    ADD_FAILURE() << e.message;
  }
  InProcessRun run;
  for (const platform::SoundCall& call : platform::SoundLog())
    run.sounds.push_back(std::to_string(call.retrace) + " " + call.text);
  EXPECT_EQ(shell::EndSession(), "");
  fs::current_path(cwd);
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().extension() == ".png") run.shots[e.path().filename().string()] = tests::ReadBytes(e.path());
  return run;
}

// The same game twice in one process: every shot and every sound request at
// its retrace the same, so nothing of the first game lives outside the
// layers' states, which ResetProgram makes fresh.
TEST(WholeGameTwice, InOneProcessPlaysTheSame) {
  const fs::path script = tests::SourceDir() / "tests/replays/two_travellers.txt";
  const int seed = SeedOf(tests::ReadBytes(script));
  const fs::path dir = tests::ScratchDir();
  fs::create_directories(dir / "first");
  fs::create_directories(dir / "second");
  shell::ResetProgram();
  const InProcessRun first = PlayInProcess(script, seed, dir / "first");
  const InProcessRun second = PlayInProcess(script, seed, dir / "second");
  ASSERT_FALSE(first.shots.empty());
  EXPECT_GT(first.sounds.size(), 100u);
  for (const auto& [name, bytes] : first.shots) {
    ASSERT_TRUE(second.shots.count(name)) << name << " was not taken the second time";
    EXPECT_TRUE(second.shots.at(name) == bytes) << name << " differs the second time";
  }
  EXPECT_EQ(second.shots.size(), first.shots.size());
  ASSERT_EQ(second.sounds.size(), first.sounds.size());
  for (size_t i = 0; i < first.sounds.size(); ++i)
    ASSERT_EQ(second.sounds[i], first.sounds[i]) << "sound request " << i;
}

}  // namespace

namespace {

// Every place of the program's table is clickable by its name (a name that
// reads as a number, or one given twice, would not be) and lies on the
// screen.
TEST(ScreenPlaces, EachNameClicksItsPixel) {
  for (const platform::ScreenPlace& p : shell::ScreenPlaces()) {
    SCOPED_TRACE(std::string(p.name));
    const auto steps = platform::ParseScript("click " + std::string(p.name) + "\n", "places", false, shell::ScreenPlaces());
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].x, p.x);
    EXPECT_EQ(steps[0].y, p.y);
    EXPECT_TRUE(p.x >= 0 && p.x < platform::kWidth && p.y >= 0 && p.y < platform::kHeight);
  }
}

}  // namespace
