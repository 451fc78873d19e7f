// "Tus respuestas" and "Repasar fallos" as a player meets them: the list of
// a whole journey, scrolled by every means there is, and the misses asked
// again for nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "data/state.h"
#include "game/review_screen.h"
#include "game/state.h"
#include "platform/platform.h"
#include "quiz/practice_window.h"
#include "tests/common/script.h"
#include "tests/game/support/replay.h"

namespace {

using gametest::ReplayTest;

// A key or a click and the 60 retraces a screen takes to answer it.
std::string Key(const std::string& name, int wait = 60) { return tests::Key(name, wait); }
std::string Click(const std::string& where, int wait = 60) { return tests::Click(where, wait); }

// One participant, ANA, answering the plan, then left at the failure limit:
// the failure notice and the records close, her list shows.
std::string Journey(const std::vector<gametest::PlannedQuestion>& plan) {
  std::string script = "wait 100\n" + Key("F1", 20) + "text ANA\n" + Key("Enter", 30) + Click("continue", 150) +
                       Click("continue", 200) + Click("questions", 100);
  for (const auto& q : plan) script += gametest::AnswerOk(q);
  return script + "wait 60\n" + Key("Esc") + Key("Esc", 100) + "wait 100\n";
}

bool SameTable(const platform::IndexedPicture& a, const platform::IndexedPicture& b) {
  for (int y = 36; y <= 172; ++y)
    for (int x = 0; x <= 319; ++x)
      if (a.pixels[static_cast<size_t>(y * 320 + x)] != b.pixels[static_cast<size_t>(y * 320 + x)]) return false;
  return true;
}

int CountColour(const platform::IndexedPicture& p, int colour, int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += p.pixels[static_cast<size_t>(y * 320 + x)] == colour;
  return n;
}

// Nine questions, more than the seven the list shows at once: each way of
// scrolling (box, keys, wheel, track, a drag) moves it, and the way back
// restores it.
TEST_F(ReplayTest, TheAnswersListScrollsByBoxWheelTrackAndKeys) {
  data::Config config = gametest::PlainConfig();
  config.failureLimit = 3;
  const auto plan = gametest::PlanQuestions(5, config, 1, "rwrjrrwrw");
  ASSERT_EQ(plan.size(), 9u);
  std::string script = Journey(plan) + "shot review.png\n";
  script += Click("313 167") + "shot box.png\n" + Key("Up") + "shot up.png\n";
  script += "move 150 100\nwheel -1\nwait 10\nshot wheel.png\n" + Key("Home") + Key("End") + "shot end.png\n" + Key("Up") +
            "shot end_up.png\n";
  script += Key("PgUp") + "shot pgup.png\n" + Click("313 150") + "shot track.png\n";
  // A drag up on the entries by two entries' height shows the end; one down by
  // one entry's height brings the entry above back.
  script += Key("Home") + "down 150 140\nmove 150 120\nmove 150 100\nup\nwait 10\nshot drag.png\n";
  script += "down 150 60\nmove 150 80\nup\nwait 10\nshot drag_back.png\n";
  script += Key("Esc", 100) + Key("Enter", 100);
  EXPECT_TRUE(Play(script, 5, config));
  EXPECT_TRUE(SameTable(Shot("end.png"), Shot("drag.png")));
  EXPECT_TRUE(SameTable(Shot("wheel.png"), Shot("drag_back.png")));
  const auto top = Shot("review.png");
  EXPECT_FALSE(SameTable(top, Shot("box.png"))) << "the down box scrolls";
  EXPECT_TRUE(SameTable(top, Shot("up.png"))) << "Up scrolls back";
  EXPECT_TRUE(SameTable(Shot("box.png"), Shot("wheel.png"))) << "a wheel notch down is one entry";
  EXPECT_TRUE(SameTable(Shot("wheel.png"), Shot("end_up.png"))) << "nine entries: the end is two entries down";
  EXPECT_TRUE(SameTable(top, Shot("pgup.png")));
  EXPECT_TRUE(SameTable(Shot("end.png"), Shot("track.png"))) << "the track below the thumb pages down";
  // Ticks are green, crosses red, and never the only sign: each row has one
  // of the two shapes beside its lines.
  const int rows = 7;
  int ticks = 0, crosses = 0;
  for (int row = 0; row < rows; ++row) {
    const int y = 38 + 19 * row;
    const bool tick = CountColour(top, 205, 4, y + 4, 13, y + 14) > 0;
    const bool cross = CountColour(top, 4, 4, y + 4, 13, y + 14) > 0;
    EXPECT_NE(tick, cross) << "row " << row;
    EXPECT_EQ(tick, plan[static_cast<size_t>(row)].outcome == 'r') << "row " << row;
    ticks += tick;
    crosses += cross;
  }
  EXPECT_EQ(ticks, 4);
  EXPECT_EQ(crosses, 3);
  ExpectGolden("review");
  // The log holds the journey as asked.
  const auto& log = game::state().participants[1].log;
  ASSERT_EQ(log.size(), plan.size());
  for (size_t i = 0; i < plan.size(); ++i) {
    EXPECT_EQ(log[i].category, plan[i].category) << i;
    EXPECT_EQ(log[i].rightPosition, plan[i].right) << i;
    EXPECT_EQ(log[i].outcome == quiz::Outcome::kJoker, plan[i].outcome == 'j') << i;
  }
}

// The misses asked again change nothing of the record: the same money,
// points, right answers and log, whatever is answered; a question missed
// again comes back, and the window ends when each has been answered right
// or by "Seguir".
TEST_F(ReplayTest, RepasarFallosAsksTheMissesForNothing) {
  data::Config config = gametest::PlainConfig();
  config.failureLimit = 2;
  const auto plan = gametest::PlanQuestions(8, config, 1, "wrw");
  ASSERT_EQ(plan.size(), 3u);
  // Always the first answer: some right, some wrong, until "Seguir".
  std::string script = Journey(plan) + Key("R", 60) + "shot asked.png\n";
  for (int i = 0; i < 4; ++i) script += Click("answer1") + Key("Enter");
  script += Click("practice-stop") + "shot back.png\n" + Key("Esc", 100) + Key("Enter", 100);
  EXPECT_TRUE(Play(script, 8, config));
  const game::Participant& r = game::state().participants[1];
  EXPECT_EQ(r.rightAnswers, 1);
  EXPECT_EQ(r.points, 20);
  EXPECT_EQ(r.money, 1250);
  EXPECT_EQ(r.log.size(), 3u);
  // The window was over the list, and it is gone again.
  EXPECT_EQ(Shot("asked.png").pixels[static_cast<size_t>(35 * 320 + 120)], 152) << "the window's title bar";
  EXPECT_NE(Shot("back.png").pixels[static_cast<size_t>(35 * 320 + 120)], 152);
}

// Four participants of eight letters, FERNANDA answering one question
// right, each leaving at once: the results keep a list button under every
// column, and the page by category fits four columns, the names staggered.
TEST_F(ReplayTest, TheResultsOfFourShowEveryListAndEveryCategory) {
  const data::Config config = gametest::PlainConfig();
  const auto plan = gametest::PlanQuestions(5, config, 1, "r");
  std::string script = "wait 100\n";
  const char* names[] = {"FERNANDA", "BARTOLOM", "ANASTASI", "ROSAURAS"};
  for (int p = 0; p < 4; ++p)
    script += Key("F" + std::to_string(p + 1), 20) + "text " + names[p] + "\n" + Key("Enter", 30);
  script += Click("continue", 150) + Click("continue", 200) + Click("questions", 100) + gametest::AnswerOk(plan[0]) +
            Key("Esc", 60);
  // Each leaves by the exit door: "Sí", the records, the list of answers.
  const std::string leave = Key("Esc", 60) + Key("S", 100) + Key("Esc", 100) + Key("Esc", 100);
  script += leave;
  for (int p = 2; p <= 4; ++p) script += Click("continue", 200) + leave;
  script += "shot results_four.png\n" + Key("A", 60) + "shot categories_four.png\n" + Key("V", 60) +
            Key("Enter", 100);
  EXPECT_TRUE(Play(script, 5, config));
  ExpectGolden("results_four");
  ExpectGolden("categories_four");
}

TEST(Practice, ReshuffledKeepsEachRightAnswerAndMovesThemAll) {
  std::vector<quiz::AskedQuestion> asked;
  for (int i = 0; i < 30; ++i) {
    quiz::AskedQuestion q;
    q.country = i + 1;
    q.category = 1 + i % 10;
    q.answers = {"", "A" + std::to_string(i), "B" + std::to_string(i), "C" + std::to_string(i)};
    q.rightPosition = 1 + i % 3;
    q.chosenPosition = 1 + (i + 1) % 3;
    asked.push_back(q);
  }
  platform::SeedRandom(11);
  const auto again = quiz::Reshuffled(asked);
  ASSERT_EQ(again.size(), asked.size());
  std::set<int> countries;
  std::set<int> rightPlaces;
  bool orderChanged = false;
  for (size_t i = 0; i < again.size(); ++i) {
    const quiz::AskedQuestion& q = again[i];
    const quiz::AskedQuestion& before = asked[static_cast<size_t>(q.country - 1)];
    countries.insert(q.country);
    orderChanged = orderChanged || q.country != asked[i].country;
    EXPECT_EQ(q.RightAnswer(), before.RightAnswer());
    EXPECT_EQ((std::multiset<std::string>{q.answers[1], q.answers[2], q.answers[3]}),
              (std::multiset<std::string>{before.answers[1], before.answers[2], before.answers[3]}));
    EXPECT_EQ(q.chosenPosition, 0) << "nothing is chosen yet";
    rightPlaces.insert(q.rightPosition);
  }
  EXPECT_EQ(countries.size(), asked.size()) << "each question once";
  EXPECT_TRUE(orderChanged);
  EXPECT_EQ(rightPlaces.size(), 3u) << "the right answer lands at every position";
}

TEST(ReviewLines, SayCountryCategoryBothAnswersAndTheMark) {
  data::ResetState();
  data::state().countryNames[5] = "KENIA";
  const std::string longest = "Territorio estadounidense";  // the database's longest answer
  struct Case {
    int chosen;
    quiz::Outcome outcome;
    std::string yours;
    bool tick;
  };
  const Case cases[] = {
      {2, quiz::Outcome::kRight, "NAIROBI", true},
      {1, quiz::Outcome::kWrong, longest, false},
      {0, quiz::Outcome::kJoker, "(comod\xA1n)", false},
  };
  for (const Case& k : cases) {
    const quiz::AskedQuestion q{.country = 5,
                                .category = 2,
                                .answers = {"", "  " + longest + " ", "NAIROBI", "MOMBASA"},
                                .rightPosition = 2,
                                .chosenPosition = k.chosen,
                                .outcome = k.outcome};
    const game::ReviewEntry e = game::ReviewLine(q);
    EXPECT_EQ(e.heading, "KENIA - Capitales");
    EXPECT_EQ(e.yours, k.yours);
    EXPECT_EQ(e.right, "NAIROBI");
    EXPECT_EQ(e.tick, k.tick);
  }
  quiz::JourneyLog log;
  EXPECT_EQ(game::ReviewScore(log), "No has respondido ninguna pregunta.");
  log.push_back({.outcome = quiz::Outcome::kRight});
  log.push_back({.outcome = quiz::Outcome::kJoker});
  EXPECT_EQ(game::ReviewScore(log), "Acertaste 1 de 2");
}

TEST(Practice, MissedQuestionsAreTheWrongAnswersAndJokers) {
  quiz::JourneyLog log;
  for (quiz::Outcome o : {quiz::Outcome::kRight, quiz::Outcome::kWrong, quiz::Outcome::kJoker, quiz::Outcome::kRight})
    log.push_back({.country = static_cast<int>(log.size()) + 1, .outcome = o});
  const auto missed = quiz::MissedQuestions(log);
  ASSERT_EQ(missed.size(), 2u);
  EXPECT_EQ(missed[0].country, 2);
  EXPECT_EQ(missed[1].country, 3);
}

}  // namespace
