/*
 * Plays scripted games in the test's own process and works out beforehand which questions they
 * will ask. A test can plan first: PlanQuestions repeats the game's draws for a seed, Answer and
 * AnswerOk turn each planned question into script lines, and Play runs the joined script through
 * the game. The plan only fits if Play gets the same seed, configuration and class code. Planning
 * and playing both use the program's global state, so finish a plan before calling Play.
 */
#include "tests/game/support/replay.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "data/country_index.h"
#include "data/font_file.h"
#include "data/palette_file.h"
#include "data/sound_state.h"
#include "data/sprite_bundle.h"
#include "game/country_list.h"
#include "game/run_game.h"
#include "game/state.h"
#include "platform/backend.h"
#include "platform/kit/kit.h"
#include "platform/platform.h"
#include "platform/sound/sound.h"
#include "platform/state.h"
#include "quiz/answer_choices.h"
#include "quiz/class_code.h"
#include "quiz/question.h"
#include "quiz/state.h"
#include "tests/common/files.h"
#include "tests/common/golden.h"
#include "tests/common/program.h"
#include "tests/common/run.h"
#include "tests/common/script.h"
#include "toolkit/input.h"
#include "toolkit/state.h"

namespace gametest {
namespace fs = std::filesystem;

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

void ReplayTest::SetUp() {
  dir_ = tests::ScratchDir();
  tests::EndProgram();
}

void ReplayTest::TearDown() { tests::EndProgram(); }

bool ReplayTest::Play(const std::string& script, uint64_t seed, const data::Config& config, bool sound) {
  // Shots go to the test's directory; the screen as the menu leaves it:
  // the panel palette on a grey screen.
  tests::StartScreen({.script = script, .dir = dir_, .config = config, .seed = seed, .sound = sound, .panelPalette = true, .fill = 7});
  data::SetSetting(data::Setting::kClassCode, classCode_);
  data::SetSetting(data::Setting::kCountrySet, countrySet_);
  // Called after the two settings above, so a hook that sets either of them overrides classCode_
  // or countrySet_.
  if (beforeGame) beforeGame();
  bool back = false;
  // QuitRequested leaves back false; any other exception passes through to the test.
  try {
    game::RunGame();
    back = true;
  } catch (const platform::QuitRequested&) {
  }
  // Copied at the end of the run, so SoundRequests answers for the latest Play only.
  sounds_ = tests::SoundRequests();
  return back;
}

// The name includes its extension here, while ExpectGolden adds ".png" itself.
platform::IndexedPicture ReplayTest::Shot(const std::string& name) const {
  platform::IndexedPicture pic;
  EXPECT_TRUE(platform::ReadPng(Path(name), pic)) << name;
  return pic;
}

void ReplayTest::ExpectGolden(const std::string& name) const {
  tests::ExpectGoldenFile("game/" + name, Path(name + ".png"));
}

std::vector<std::string> ReplayTest::SoundRequests() const { return sounds_; }

int ReplayTest::RunProgram(const std::string& script, uint64_t seed) const {
  const fs::path file = tests::WriteScript(dir_, script, "program_script.txt");
  return tests::Run({"--headless", "--nosound", "--script", file.string(), "--data", tests::AssetsDir().string(),
                     "--user-dir", dir_.string(), "--seed", std::to_string(seed)},
                    dir_)
      .exitCode;
}

std::vector<PlannedQuestion> PlanQuestions(uint64_t seed, const data::Config& config, int country,
                                           const std::string& answers, int classCode) {
  // Plans read the shipped database and write nothing.
  tests::StartProgram({.headless = false, .user = "/nonexistent"});
  data::state().config = config;
  data::SetSetting(data::Setting::kClassCode, classCode);
  // Seeded after the setup, just before the first question, so random numbers drawn while starting
  // up cannot shift the plan.
  platform::SeedRandom(seed);
  // Indexed directly by participant number 1 to 4; entry 0 is unused.
  std::array<quiz::Participant, 5> people;
  std::vector<PlannedQuestion> plan;
  // A digit holds until the next one: "2wr1j" gives participant 2 a wrong and a right answer, then
  // participant 1 a joker.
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
    // The game's own steps, so the plan draws as the game does.
    const quiz::Question asked = quiz::PrepareQuestion(p, country);
    q.category = asked.category;
    // Category 0 ends the plan early, so it can hold fewer questions than answers asks for.
    if (q.category == 0) break;
    q.right = asked.rightPosition;
    quiz::AnswerPress press;
    press.joker = c == 'j';
    // A wrong answer is the position after the right one, wrapping round: 1 gives 2, 2 gives 3, 3
    // gives 1. Answer must use the same formula, or the script would click another choice than the
    // one judged here.
    if (c != 'j') press.answer[static_cast<size_t>(c == 'r' ? q.right : q.right % 3 + 1)] = true;
    quiz::Judge(press, p, asked);
    plan.push_back(q);
  }
  data::ResetState();
  quiz::ResetState();
  return plan;
}

// ClassOrigin's result is used as a position counted from 1, hence the - 1; an empty list gives 0.
int ClassOriginCountry(int classCode, const data::Config& config) {
  const std::vector<int> list = game::CountryListFor(config);
  return list.empty() ? 0 : list[static_cast<size_t>(quiz::ClassOrigin(classCode, static_cast<int>(list.size())) - 1)];
}

std::string Answer(const PlannedQuestion& q) {
  if (q.outcome == 'j') return tests::Key("/", 60);
  return tests::Click("answer" + std::to_string(q.outcome == 'r' ? q.right : q.right % 3 + 1), 60);
}

std::string AnswerOk(const PlannedQuestion& q) { return Answer(q) + tests::Key("Enter", 60); }

}  // namespace gametest
