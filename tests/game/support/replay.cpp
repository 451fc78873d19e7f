#include "tests/game/support/replay.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "data/country_index.h"
#include "data/font_file.h"
#include "data/palette_file.h"
#include "data/sound_state.h"
#include "data/sprite_bundle.h"
#include "game/state.h"
#include "game/run_game.h"
#include "platform/backend.h"
#include "platform/kit.h"
#include "platform/platform.h"
#include "platform/sound.h"
#include "platform/state.h"
#include "quiz/answer_choices.h"
#include "quiz/question.h"
#include "quiz/state.h"
#include "toolkit/input.h"
#include "toolkit/state.h"

namespace gametest {
namespace fs = std::filesystem;

std::string at::Answer(int i) { return "150 " + std::to_string(121 + 17 * (i - 1)); }

data::Config PlainConfig() {
  data::Config c;
  for (int f = 1; f <= 15; ++f) c.flags[f] = 1;
  c.jokersAtStart = 2;
  c.moneyAtStart = 1000;
  c.failureLimit = 3;
  c.origin = 1;
  c.portChoice = 1;
  c.interruptChoice = 4;
  c.dmaChoice = 2;
  return c;
}

namespace {

void ResetLayers() {
  platform::ResetState();
  data::ResetState();
  toolkit::ResetState();
  quiz::ResetState();
  game::ResetState();
}

}  // namespace

void ReplayTest::SetUp() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  dir_ = fs::path(TROTAMAPA_BINARY_DIR) / "test_files" /
         (std::string(info->test_suite_name()) + "." + info->name());
  fs::remove_all(dir_);
  fs::create_directories(dir_);
  ResetLayers();
}

void ReplayTest::TearDown() {
  platform::SoundLogEnable(false);
  ResetLayers();
  if (!HasFailure() && !std::getenv("KEEP_TEST_FILES")) fs::remove_all(dir_);
}

bool ReplayTest::Play(const std::string& script, uint64_t seed, const data::Config& config, bool sound) {
  ResetLayers();
  platform::State& s = platform::state();
  s.dataDir = std::string(TROTAMAPA_SOURCE_DIR) + "/assets";
  s.userDir = dir_.string();
  const std::string script_path = Path("script.txt");
  {
    // Shots go to the test's directory.
    std::ofstream out(script_path, std::ios::binary | std::ios::trunc);
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);)
      out << (line.rfind("shot ", 0) == 0 ? "shot " + Path(line.substr(5)) : line) << "\n";
  }
  s.backend = platform::MakeBackend("headless", {script_path, ""});
  s.backendOpen = s.backend->Open();
  platform::SoundInit(sound);
  platform::SoundLogEnable(true);
  data::LoadCountryIndex();
  data::state().config = config;
  data::DeriveSoundState();
  platform::SeedRandom(seed);
  platform::EnterGraphicsMode();
  data::LoadGraphicsBundle();
  data::LoadPanelPalette();
  data::LoadFont();
  platform::SetFont(data::state().font);
  toolkit::MouseReset();
  toolkit::MouseSetArea(0, 0, 199, 319);
  // As the menu leaves it: the panel palette on a grey screen.
  platform::PaletteSet(data::state().panelPalette, 0, 255);
  platform::FillScreen(7);
  bool back = false;
  try {
    game::RunGame();
    back = true;
  } catch (const platform::QuitRequested&) {
  }
  sounds_.clear();
  for (const platform::SoundCall& c : platform::SoundLog())
    if (c.text.rfind("status", 0) != 0) sounds_.push_back(c.text);
  return back;
}

platform::IndexedPicture ReplayTest::Shot(const std::string& name) const {
  platform::IndexedPicture pic;
  EXPECT_TRUE(platform::ReadPng(Path(name), pic)) << name;
  return pic;
}

void ReplayTest::ExpectGolden(const std::string& name) const {
  const fs::path golden = fs::path(TROTAMAPA_SOURCE_DIR) / "tests/golden/game" / (name + ".png");
  const platform::IndexedPicture got = Shot(name + ".png");
  const char* update = std::getenv("UPDATE_GOLDEN");
  if (update && std::string(update) == "1") {
    fs::create_directories(golden.parent_path());
    fs::copy_file(Path(name + ".png"), golden, fs::copy_options::overwrite_existing);
    return;
  }
  platform::IndexedPicture want;
  ASSERT_TRUE(platform::ReadPng(golden.string(), want)) << golden;
  ASSERT_EQ(got.pixels.size(), want.pixels.size());
  int differ = 0;
  for (size_t i = 0; i < got.pixels.size(); ++i) differ += got.pixels[i] != want.pixels[i];
  EXPECT_EQ(differ, 0) << name << ": pixels differ from " << golden;
}

std::vector<std::string> ReplayTest::SoundRequests() const { return sounds_; }

int ReplayTest::RunProgram(const std::string& script, uint64_t seed) const {
  const std::string script_path = Path("program_script.txt");
  {
    std::ofstream out(script_path, std::ios::binary | std::ios::trunc);
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);)
      out << (line.rfind("shot ", 0) == 0 ? "shot " + Path(line.substr(5)) : line) << "\n";
  }
  const std::string cmd = std::string("'") + TROTAMAPA_BINARY_DIR + "/shell/trotamapa' --headless --nosound --script '" +
                          script_path + "' --data '" + TROTAMAPA_SOURCE_DIR + "/assets' --user-dir '" + dir_.string() +
                          "' --seed " + std::to_string(seed) + " </dev/null >'" + Path("stdout.txt") + "' 2>'" +
                          Path("stderr.txt") + "'";
  const int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<PlannedQuestion> PlanQuestions(uint64_t seed, const data::Config& config, int country,
                                           const std::string& answers) {
  platform::state().dataDir = std::string(TROTAMAPA_SOURCE_DIR) + "/assets";
  data::state().config = config;
  platform::SeedRandom(seed);
  std::array<quiz::Participant, 5> people;
  std::vector<PlannedQuestion> plan;
  int who = 1;
  for (char c : answers) {
    if (c >= '1' && c <= '4') {
      who = c - '0';
      continue;
    }
    PlannedQuestion q;
    q.participant = who;
    q.outcome = c;
    quiz::Participant& p = people[static_cast<size_t>(who)];
    p.jokers = 99;
    q.category = quiz::ChooseCategory(p, quiz::AskableCategories(country));
    if (q.category == 0) break;
    q.right = quiz::DrawAnswerChoices(country, q.category);
    quiz::ScoreAnswer(p, q.category,
                      c == 'r' ? quiz::Outcome::kRight : c == 'j' ? quiz::Outcome::kJoker : quiz::Outcome::kWrong);
    plan.push_back(q);
  }
  data::ResetState();
  quiz::ResetState();
  return plan;
}

std::string Click(const std::string& where, int wait) {
  return "click " + where + "\nwait " + std::to_string(wait) + "\n";
}

std::string Key(const std::string& name, int wait) { return "key " + name + "\nwait " + std::to_string(wait) + "\n"; }

std::string Answer(const PlannedQuestion& q) {
  if (q.outcome == 'j') return Key("/");
  return Click(at::Answer(q.outcome == 'r' ? q.right : q.right % 3 + 1));
}

std::string AnswerOk(const PlannedQuestion& q) { return Answer(q) + Key("Enter"); }

}  // namespace gametest
