// Whole games with a class code: two pupils who play in either order, on
// computers whose random numbers differ, are asked the same questions with
// the same answers in the same places; the turn screen shows the code.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>

#include "data/country_sets.h"
#include "data/settings.h"
#include "game/country_list.h"
#include "game/report_file.h"
#include "game/run_game.h"
#include "game/state.h"
#include "platform/platform.h"
#include "tests/common/program.h"
#include "tests/common/script.h"
#include "tests/game/support/replay.h"

namespace {

using gametest::ReplayTest;

std::string Key(const std::string& name, int wait = 60) { return tests::Key(name, wait); }
std::string Click(const std::string& where, int wait = 60) { return tests::Click(where, wait); }
std::string Pick(const std::string& fkey, const std::string& name) {
  return Key(fkey, 20) + "text " + name + "\n" + Key("Enter", 30);
}

constexpr int kCode = 123456;

// A turn of three questions for each of two participants, the first
// picking F1 and the second F3, answering as planned.
std::string TwoTurns(const std::string& first, const std::string& second,
                     const std::vector<gametest::PlannedQuestion>& plan) {
  std::string script = "wait 100\n" + Pick("F1", first) + Pick("F3", second) + Click("continue", 150) +
                       Click("continue", 200) + "shot class_turn.png\n" + Click("questions", 100);
  for (int i = 0; i < 3; ++i) script += gametest::AnswerOk(plan[static_cast<size_t>(i)]);
  script += "wait 100\n" + Click("continue", 200) + Click("questions", 100);
  for (int i = 3; i < 6; ++i) script += gametest::AnswerOk(plan[static_cast<size_t>(i)]);
  return script + "wait 100\n";
}

quiz::JourneyLog LogOf(const std::string& name) {
  const game::State& g = game::state();
  for (int p = 1; p <= g.participantCount; ++p)
    if (g.participants[p].name == name) return g.participants[p].log;
  ADD_FAILURE() << name;
  return {};
}

bool SameQuestion(const quiz::AskedQuestion& a, const quiz::AskedQuestion& b) {
  return a.country == b.country && a.category == b.category && a.answers == b.answers &&
         a.rightPosition == b.rightPosition;
}

TEST_F(ReplayTest, AClassCodeGivesBothPupilsTheSameQuestionsInEitherOrder) {
  data::Config config = gametest::PlainConfig();
  config.failureLimit = 9;
  const int origin = gametest::ClassOriginCountry(kCode, config);
  ASSERT_NE(origin, 1) << "the code's origin, not the options' one";
  classCode_ = kCode;

  // ANA first, then BETO, on a computer seeded with 21...
  const auto planA = gametest::PlanQuestions(21, config, origin, "1rwr2rrw", kCode);
  ASSERT_EQ(planA.size(), 6u);
  EXPECT_FALSE(Play(TwoTurns("ANA", "BETO", planA), 21, config));
  ExpectGolden("class_turn");
  const quiz::JourneyLog anaA = LogOf("ANA"), betoA = LogOf("BETO");
  ASSERT_EQ(anaA.size(), 3u);
  ASSERT_EQ(betoA.size(), 3u);
  EXPECT_EQ(anaA[0].country, origin);
  // The whole class gets the same first question.
  EXPECT_TRUE(SameQuestion(anaA[0], betoA[0]));

  // ...and BETO first, then ANA, on one seeded with 8.
  const auto planB = gametest::PlanQuestions(8, config, origin, "1rrw2rwr", kCode);
  EXPECT_FALSE(Play(TwoTurns("BETO", "ANA", planB), 8, config));
  const quiz::JourneyLog anaB = LogOf("ANA"), betoB = LogOf("BETO");
  ASSERT_EQ(anaB.size(), 3u);
  ASSERT_EQ(betoB.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(SameQuestion(anaA[i], anaB[i])) << i;
    EXPECT_TRUE(SameQuestion(betoA[i], betoB[i])) << i;
  }
}

TEST_F(ReplayTest, AClassCodeGivesTheSameGameAndReportOnEveryRun) {
  const data::Config config = gametest::PlainConfig();
  classCode_ = kCode;
  const int origin = gametest::ClassOriginCountry(kCode, config);
  const auto plan = gametest::PlanQuestions(1, config, origin, "rwrjr", kCode);
  ASSERT_EQ(plan.size(), 5u);
  std::tm when{};
  when.tm_year = 2027 - 1900;
  when.tm_mday = 2;
  struct Run {
    platform::IndexedPicture question, turn;
    game::Report report;
  };
  auto run = [&](uint64_t seed) {
    std::string script = "wait 100\n" + Pick("F1", "ANA") + Click("continue", 150) + Click("continue", 200) +
                         "shot turn.png\n" + Click("questions", 100);
    for (size_t i = 0; i < plan.size(); ++i)
      script += (i == 3 ? "shot question.png\n" : "") + gametest::AnswerOk(plan[i]);
    EXPECT_FALSE(Play(script + "wait 60\n", seed, config));
    return Run{Shot("question.png"), Shot("turn.png"), game::MakeReport(game::state().participants[1], when)};
  };
  const Run first = run(1), second = run(77);
  EXPECT_EQ(first.question.pixels, second.question.pixels);
  EXPECT_EQ(first.turn.pixels, second.turn.pixels);
  EXPECT_EQ(first.report.text, second.report.text);
  EXPECT_EQ(first.report.csv, second.report.csv);
  EXPECT_NE(first.report.text.find("\nCódigo de clase: 123456\n"), std::string::npos) << first.report.text;
  // The code in the last column of every row.
  size_t rows = 0;
  for (size_t at = first.report.csv.find("\r\n"); at + 2 < first.report.csv.size(); at = first.report.csv.find("\r\n", at + 2)) {
    const size_t end = first.report.csv.find("\r\n", at + 2);
    EXPECT_EQ(first.report.csv.substr(end - 7, 7), ",123456") << rows;
    ++rows;
  }
  EXPECT_EQ(rows, 5u);
}

// With a country set the line names it beside the code, and the report
// names it too; the origin is one of the set's.
TEST_F(ReplayTest, TheTurnScreenNamesTheSetAndTheCode) {
  const data::Config config = gametest::PlainConfig();
  classCode_ = kCode;
  countrySet_ = static_cast<int>(data::CountrySet::kEuropeanUnion);
  EXPECT_FALSE(Play("wait 100\n" + Pick("F1", "ANA") + Click("continue", 150) + Click("continue", 200) +
                        "shot class_set_turn.png\n",
                    3, config));
  ExpectGolden("class_set_turn");
  const int origin = game::CountryNumber(game::state().participants[1].currentCountry);
  EXPECT_TRUE(data::InCountrySet(data::CountrySet::kEuropeanUnion, origin)) << origin;
  const game::Report r = game::MakeReport(game::state().participants[1], std::tm{});
  EXPECT_NE(r.text.find("\nPaíses: Unión Europea\nCódigo de clase: 123456\n"), std::string::npos) << r.text;
  EXPECT_NE(r.csv.find(",países,código de clase\r\n"), std::string::npos);
}

// A class journey closed in the middle of a turn and brought back with
// "Continuar viaje" on a computer without the code goes on with the code it
// began with: the questions after the break are the class's.
TEST_F(ReplayTest, AClassJourneyBroughtBackKeepsItsCode) {
  const data::Config config = gametest::PlainConfig();
  classCode_ = kCode;
  const int origin = gametest::ClassOriginCountry(kCode, config);
  const auto plan = gametest::PlanQuestions(1, config, origin, "rrwr", kCode);
  ASSERT_EQ(plan.size(), 4u);
  std::string first = "wait 100\n" + Pick("F1", "ANA") + Click("continue", 150) + Click("continue", 200) +
                      Click("questions", 100);
  for (size_t i = 0; i < 2; ++i) first += gametest::AnswerOk(plan[i]);
  EXPECT_FALSE(Play(first + "wait 30\n", 9, config));
  ASSERT_TRUE(std::filesystem::exists(dir_ / "VIAJE.DAT"));

  // The options of the other computer: no code.
  tests::StartScreen({.script = "wait 200\n" + Click("continue", 200) + Click("questions", 100) +
                                gametest::AnswerOk(plan[2]) + gametest::AnswerOk(plan[3]) + "wait 30\n",
                      .dir = dir_,
                      .config = config,
                      .seed = 4,
                      .panelPalette = true});
  try {
    game::ContinueJourney();
  } catch (const platform::QuitRequested&) {
  }
  const quiz::JourneyLog& log = game::state().participants[1].log;
  ASSERT_EQ(log.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(log[i].category, plan[i].category) << i;
    EXPECT_EQ(log[i].rightPosition, plan[i].right) << i;
  }
  EXPECT_EQ(log[2].outcome, quiz::Outcome::kWrong);
  EXPECT_EQ(log[3].outcome, quiz::Outcome::kRight);
}

}  // namespace
