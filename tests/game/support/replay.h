// Games played from a replay script on the headless back end, in the test's
// own process, with the shipped data files and a configuration of the test.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/state.h"
#include "platform/kit/png_file.h"

namespace gametest {

// The configuration of a plain test game: every category and continent,
// 2 jokers, $1000, 3 failures, origin 1, no music or effects.
data::Config PlainConfig();

class ReplayTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  // Plays script (lines of the replay language) through game::RunGame with
  // the random generator seeded with seed; returns true when the game came
  // back to the menu before the script ran out.
  bool Play(const std::string& script, uint64_t seed, const data::Config& config, bool sound = false);
  // Runs after the program's state is set up and before the game: settings
  // of AJUSTES.TXT in play for the next Play.
  std::function<void()> beforeGame;
  // A picture the script took with "shot NAME.png".
  platform::IndexedPicture Shot(const std::string& name) const;
  // Compares the shot with tests/golden/game/NAME.png
  // (tests::ExpectGoldenFile).
  void ExpectGolden(const std::string& name) const;
  // Sound requests of the run, without the status polls.
  std::vector<std::string> SoundRequests() const;

  // The real program, headless with --seed seed and --nosound, on the
  // shipped data with the test's directory as user directory; returns its
  // exit code.
  int RunProgram(const std::string& script, uint64_t seed) const;

  std::filesystem::path dir_;
  std::vector<std::string> sounds_;
  int classCode_ = 0;   // the class code Play's games have (0: none)
  int countrySet_ = 0;  // their country set (conjunto_paises; 0: the continents)
};

// Planning a scripted game: the questions the generator will ask, so a
// script can answer them right or wrong. Follows the same draws the game
// makes, in the same order, for participants in the given country (a
// country number). Reads the shipped database.
struct PlannedQuestion {
  int participant = 1;
  char outcome = 'r';  // 'r' right, 'w' wrong, 'j' joker
  int category = 0;
  int right = 0;  // the right answer's position
};
// answers: one character per question in turn, "r", "w" or "j", each for
// participant 1 unless a digit 1..4 names another before it ("1r2w").
// With a class code the plan follows the code's draws, whatever the seed.
std::vector<PlannedQuestion> PlanQuestions(uint64_t seed, const data::Config& config, int country,
                                           const std::string& answers, int classCode = 0);
// The country number a class code's games start in.
int ClassOriginCountry(int classCode, const data::Config& config);

// Script lines (tests/common/script.h writes the others): answers a
// planned question with a click on its answer, or "/" for a joker, and 60
// retraces, leaving its result on screen; AnswerOk also acknowledges it
// with Enter on "Ok", which holds the focus ring.
std::string Answer(const PlannedQuestion& q);
std::string AnswerOk(const PlannedQuestion& q);

}  // namespace gametest
