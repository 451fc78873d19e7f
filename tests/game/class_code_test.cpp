// The class code: the same origin, questions and answers for every pupil,
// whatever the order of play, and the program's own random stream left as
// it was.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/settings.h"
#include "data/state.h"
#include "game/country_list.h"
#include "game/state.h"
#include "platform/platform.h"
#include "quiz/class_code.h"
#include "quiz/question.h"
#include "quiz/question_rules.h"
#include "quiz/state.h"
#include "tests/game/support/scratch.h"

namespace {

using gametest::ScratchTest;
using quiz::Outcome;

// What a pupil was asked: category, the three answers in order, where the
// right one was.
struct Asked {
  int category;
  std::array<std::string, 4> answers;
  int right;
  bool operator==(const Asked&) const = default;
};

class ClassCode : public ScratchTest {
 protected:
  void SetUp() override {
    ScratchTest::SetUp();
    WriteDatabase(gametest::SmallDatabase());
    data::Config& config = data::state().config;
    for (int f = 1; f <= 15; ++f) config.flags[f] = 1;
    config.origin = 1;
  }
  static void SetCode(int code) { data::SetSetting(data::Setting::kClassCode, code); }

  // p answers questions in country, one outcome each, as the question
  // window judges them.
  static std::vector<Asked> Play(quiz::Participant& p, int country, const std::vector<Outcome>& outcomes) {
    std::vector<Asked> out;
    for (Outcome o : outcomes) {
      const quiz::Question q = quiz::PrepareQuestion(p, country);
      if (q.category == 0) break;
      Asked a{q.category, {}, q.rightPosition};
      for (int i = 1; i <= 3; ++i) a.answers[static_cast<size_t>(i)] = quiz::state().answers[i][q.category];
      out.push_back(a);
      quiz::AnswerPress press;
      if (o == Outcome::kJoker) press.joker = true;
      press.answer[static_cast<size_t>(o == Outcome::kRight ? q.rightPosition : q.rightPosition % 3 + 1)] =
          o != Outcome::kJoker;
      p.jokers = 3;
      quiz::Judge(press, p, q);
    }
    return out;
  }
  // Every category that can be asked in country (government cannot in the
  // small database: two texts only).
  static int Askable(int country) { return quiz::CategoriesLeft(quiz::Participant{}, country); }
  static std::vector<Outcome> AllRight(int n) { return std::vector<Outcome>(static_cast<size_t>(n), Outcome::kRight); }
};

TEST_F(ClassCode, SameQuestionsWhateverTheOrderOfPlayAndTheRandomStream) {
  SetCode(123456);
  // Ana plays alone in country 40 on a computer started with one seed...
  platform::SeedRandom(1);
  quiz::Participant ana;
  const int n = Askable(40);
  ASSERT_GE(n, 9);
  const std::vector<Asked> alone = Play(ana, 40, AllRight(n));
  ASSERT_EQ(alone.size(), static_cast<size_t>(n));

  // ...and Luis, on another one, after other players were asked elsewhere,
  // between his own questions and with the stream drawn from meanwhile.
  platform::SeedRandom(987);
  quiz::Participant other, luis;
  Play(other, 12, {Outcome::kWrong, Outcome::kRight, Outcome::kJoker});
  std::vector<Asked> interleaved;
  for (int k = 0; k < n; ++k) {
    platform::Random();
    const std::vector<Asked> one = Play(luis, 40, AllRight(1));
    interleaved.insert(interleaved.end(), one.begin(), one.end());
    Play(other, 12 + k, AllRight(2));
  }
  EXPECT_EQ(interleaved, alone);

  // Each category once, every question with its three different answers.
  std::set<int> categories;
  for (const Asked& a : alone) {
    categories.insert(a.category);
    EXPECT_NE(a.answers[1], a.answers[2]);
    EXPECT_NE(a.answers[2], a.answers[3]);
    EXPECT_NE(a.answers[1], a.answers[3]);
  }
  EXPECT_EQ(categories.size(), static_cast<size_t>(n));

  // Another code is another game.
  SetCode(654321);
  quiz::Participant eva;
  EXPECT_NE(Play(eva, 40, AllRight(n)), alone);
}

TEST_F(ClassCode, AMissedQuestionComesBackAfterTheOthersWithNewAnswers) {
  SetCode(42);
  quiz::Participant right, missed;
  const int n = Askable(7);
  const std::vector<Asked> straight = Play(right, 7, AllRight(n));
  ASSERT_EQ(straight.size(), static_cast<size_t>(n));
  std::vector<Outcome> outcomes = AllRight(n + 1);
  outcomes[2] = Outcome::kWrong;
  const std::vector<Asked> again = Play(missed, 7, outcomes);
  ASSERT_EQ(again.size(), static_cast<size_t>(n + 1));
  // Up to the miss and after it the class's order; the missed one last.
  for (size_t i = 0; i < static_cast<size_t>(n); ++i) EXPECT_EQ(again[i], straight[i]) << i;
  EXPECT_EQ(again[static_cast<size_t>(n)].category, straight[2].category);
  // Asked a second time, its answers are drawn afresh, the same for every
  // pupil asked it twice.
  EXPECT_NE(again[static_cast<size_t>(n)].answers, straight[2].answers);
  quiz::Participant twin;
  EXPECT_EQ(Play(twin, 7, outcomes), again);
}

TEST_F(ClassCode, LeavesTheProgramsStreamWhereItWas) {
  platform::SeedRandom(5);
  std::vector<double> expected;
  for (int i = 0; i < 5; ++i) expected.push_back(platform::Random());

  SetCode(777);
  platform::SeedRandom(5);
  quiz::Participant p;
  Play(p, 3, AllRight(4));
  game::StartGame(2);
  std::vector<double> after;
  for (int i = 0; i < 5; ++i) after.push_back(platform::Random());
  EXPECT_EQ(after, expected);
}

TEST_F(ClassCode, GivesOneOriginWhateverTheConfiguredOne) {
  data::Config& config = data::state().config;
  SetCode(31415);
  config.origin = 1;
  game::StartGame(1);
  const quiz::ListPosition classOrigin = game::state().participants[1].currentCountry;
  for (int configured : {1, 50, 186}) {
    config.origin = static_cast<int16_t>(configured);
    game::StartGame(2);
    EXPECT_EQ(game::state().participants[1].currentCountry, classOrigin);
    EXPECT_EQ(game::state().participants[2].currentCountry, classOrigin);
  }
  // Without a code the options' origin, as always.
  SetCode(0);
  config.origin = 50;
  game::StartGame(1);
  EXPECT_EQ(game::state().participants[1].currentCountry, quiz::ListPosition{50});
  // A few codes give different origins.
  std::set<int> origins;
  for (int code : {1, 2, 3, 4, 5, 999999}) origins.insert(quiz::ClassOrigin(code, 186));
  EXPECT_GT(origins.size(), 3u);
}

TEST_F(ClassCode, WithoutACodeTheDrawsAreTheStreamsAsBefore) {
  // No code: the question comes from the program's stream, as a second run
  // with the same seed repeats and another seed changes.
  auto first = [](uint64_t seed) {
    platform::SeedRandom(seed);
    quiz::Participant p;
    return Play(p, 40, AllRight(3));
  };
  EXPECT_EQ(first(3), first(3));
  bool differs = false;
  for (uint64_t seed = 4; seed < 10 && !differs; ++seed) differs = first(seed) != first(3);
  EXPECT_TRUE(differs);
}

}  // namespace
