// The journey log: every judged question, as shown and as judged, and the
// figures the review and the results draw from it.
#include <gtest/gtest.h>

#include "quiz/journey_log.h"
#include "quiz/question.h"
#include "quiz/state.h"

namespace {

using quiz::Outcome;

TEST(JourneyLog, EachJudgedPressIsLoggedAsShownAndAsJudged) {
  struct Case {
    std::array<bool, 4> answer;
    bool joker;
    Outcome outcome;
    int chosen;
  };
  // The right answer is the second.
  const Case cases[] = {
      {{false, false, true, false}, false, Outcome::kRight, 2},
      {{false, true, false, false}, false, Outcome::kWrong, 1},
      {{false, false, false, true}, false, Outcome::kWrong, 3},
      {{false, false, false, false}, true, Outcome::kJoker, 0},
      {{false, true, false, false}, true, Outcome::kJoker, 0},  // a joker with an answer is the joker
      {{false, true, true, false}, false, Outcome::kRight, 2},  // the right one of two pressed at once
  };
  quiz::ResetState();
  auto& a = quiz::state().answers;
  a[1][4] = "ALFA";
  a[2][4] = "BETA";
  a[3][4] = "GAMMA";
  quiz::Participant p;
  p.jokers = 9;
  for (const Case& k : cases) {
    quiz::AnswerPress press;
    press.answer = k.answer;
    press.joker = k.joker;
    quiz::Judge(press, p, {.category = 4, .rightPosition = 2, .country = 77});
    const quiz::AskedQuestion& q = p.log.back();
    EXPECT_EQ(q.country, 77);
    EXPECT_EQ(q.category, 4);
    EXPECT_EQ(q.answers[1], "ALFA");
    EXPECT_EQ(q.answers[3], "GAMMA");
    EXPECT_EQ(q.outcome, k.outcome);
    EXPECT_EQ(q.chosenPosition, k.chosen);
    EXPECT_EQ(q.RightAnswer(), "BETA");
    EXPECT_EQ(q.ChosenAnswer(), k.chosen == 0 ? "" : a[k.chosen][4]);
  }
  EXPECT_EQ(p.log.size(), std::size(cases));
  EXPECT_EQ(quiz::RightCount(p.log), 2);
}

TEST(JourneyLog, TalliesCountRightAnswersOutOfQuestionsByCategory) {
  quiz::JourneyLog log;
  const std::pair<int, Outcome> asked[] = {
      {1, Outcome::kRight}, {1, Outcome::kWrong}, {3, Outcome::kJoker}, {1, Outcome::kRight}, {5, Outcome::kWrong}};
  for (const auto& [category, outcome] : asked) log.push_back({.category = category, .outcome = outcome});
  EXPECT_EQ(quiz::TallyCategory(log, 1).right, 2);
  EXPECT_EQ(quiz::TallyCategory(log, 1).asked, 3);
  EXPECT_EQ(quiz::TallyCategory(log, 3).right, 0);  // a joker is no right answer
  EXPECT_EQ(quiz::TallyCategory(log, 3).asked, 1);
  EXPECT_EQ(quiz::TallyCategory(log, 2).asked, 0);
  EXPECT_EQ(quiz::RightCount(log), 2);
}

}  // namespace
