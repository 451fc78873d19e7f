// The answer draw, the choice of category and the bookkeeping of an answer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

#include "data/country_index.h"
#include "data/palette_file.h"
#include "data/settings.h"
#include "data/state.h"
#include "game/country_list.h"
#include "game/state.h"
#include "game/travel_panel.h"
#include "platform/platform.h"
#include "platform/state.h"
#include "quiz/answer_choices.h"
#include "quiz/flag_likeness.h"
#include "quiz/other_true_answers.h"
#include "quiz/question.h"
#include "quiz/state.h"
#include "tests/game/support/scratch.h"

namespace {

using gametest::ScratchTest;

// Draws answers over a small database written to the scratch folder, where the text of a fact
// shows which country it belongs to or how rare it is.
class AnswerDraw : public ScratchTest {
 protected:
  void SetUp() override {
    ScratchTest::SetUp();
    WriteDatabase(gametest::SmallDatabase());
  }
  // Reads the table the last DrawAnswerChoices filled: position 1 to 3, then category.
  static std::string Text(int pos, int c) { return quiz::state().answers[pos][c]; }
  // A set drops duplicates, so a size of 3 means the three answers differ.
  static std::set<std::string> Texts(int c) { return {Text(1, c), Text(2, c), Text(3, c)}; }
};

TEST_F(AnswerDraw, RightAnswerComesAtEveryPositionBesideTwoOthers) {
  struct Case {
    int country, category;
    std::string right;
  };
  const Case cases[] = {
      {1, 1, "100 km\xFD"},
      {93, 2, "CAP93"},
      {187, 3, "187 hab./km\xFD"},
      {44, 4, "44.5 %"},
      {5, 10, "AGRO5"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.country);
    std::array<int, 4> seen{};
    for (uint64_t seed = 1; seed <= 60; ++seed) {
      platform::SeedRandom(seed);
      const int pos = quiz::DrawAnswerChoices(k.country, k.category);
      ASSERT_GE(pos, 1);
      ASSERT_LE(pos, 3);
      ++seen[pos];
      EXPECT_EQ(Text(pos, k.category), k.right);
      EXPECT_EQ(Texts(k.category).size(), 3u);
      // The whole record of each candidate is in the table.
      EXPECT_EQ(Text(pos, 2), "CAP" + std::to_string(k.country));
    }
    for (int pos = 1; pos <= 3; ++pos) EXPECT_GE(seen[pos], 10) << "position " << pos;
  }
}

TEST_F(AnswerDraw, EndsWithTheOnlyThreeTextsThereAre) {
  // Religion holds three different texts in the whole database.
  const std::set<std::string> all = {"ISLAM", "BUDISMO", "HINDUISMO"};
  for (int country : {5, 10, 20}) {
    for (uint64_t seed = 1; seed <= 5; ++seed) {
      platform::SeedRandom(seed);
      const int pos = quiz::DrawAnswerChoices(country, 7);
      ASSERT_NE(pos, 0);
      EXPECT_EQ(Texts(7), all);
      EXPECT_EQ(Text(pos, 7), country == 10 ? "BUDISMO" : country == 20 ? "HINDUISMO"
                                                                        : "ISLAM");
    }
  }
}

TEST_F(AnswerDraw, ACategoryWithTwoTextsIsNotAsked) {
  for (int country : {1, 30}) {
    // Three different texts are needed, so the draw gives 0 instead of a position.
    EXPECT_EQ(quiz::DrawAnswerChoices(country, 5), 0);
    const auto askable = quiz::AskableCategories(country);
    for (int c = 1; c <= 10; ++c) EXPECT_EQ(askable[c], c != 5) << "category " << c;
  }
  // Nor does it keep the travel panel from offering a stuck participant
  // the end of the journey: the other nine done leave nothing here.
  data::Config& config = data::state().config;
  for (int f = 1; f <= 15; ++f) config.flags[f] = 1;
  config.origin = 1;  // country 1
  game::StartGame(1);
  game::Participant& who = game::state().participants[1];
  who.categoryDone.fill(1);
  // Only category 5 is still open, and it cannot be asked, so nothing is left here.
  who.categoryDone[5] = 0;
  EXPECT_FALSE(game::CategoryLeftHere(1));
  // Reopening category 4, which can be asked, turns the result around.
  who.categoryDone[4] = 0;
  EXPECT_TRUE(game::CategoryLeftHere(1));
}

class Choosing : public ScratchTest {};

TEST_F(Choosing, DrawsOnlyEnabledAskableCategoriesNotDone) {
  struct Case {
    std::set<int> enabled, done, unaskable, expected;  // expected empty: none left
  };
  const Case cases[] = {
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {}, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, 3, 5, 6, 7, 8, 9, 10}, {}, {4}},
      {{2, 9}, {}, {}, {2, 9}},
      {{2}, {2}, {}, {}},
      {{3, 6}, {6}, {3}, {}},
      {{}, {}, {}, {}},
  };
  for (const Case& k : cases) {
    data::Config& config = data::state().config;
    quiz::Participant p;
    quiz::CategorySet askable{};
    for (int c = 1; c <= 10; ++c) {
      config.flags[c] = k.enabled.count(c);
      p.categoryDone[c] = k.done.count(c);
      askable[c] = !k.unaskable.count(c);
    }
    std::set<int> drawn;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
      platform::SeedRandom(seed);
      const int c = quiz::ChooseCategory(p, askable);
      if (c != 0) {
        drawn.insert(c);
      } else {
        EXPECT_TRUE(k.expected.empty());
      }
    }
    EXPECT_EQ(drawn, k.expected);
  }
}

// A right answer or a joker pays 250 and adds 20 points. From 99748 the sum is 99998 and is paid;
// from 99749 it would be 99999, so the money stays as it was while points, count and done mark
// still change.
TEST(Scoring, RightJokerAndWrongAnswers) {
  using quiz::Outcome;
  struct Case {
    Outcome outcome;
    int32_t money;
    int32_t moneyAfter;
    bool paid;
    int right, failures, jokers;
    bool done;
  };
  const Case cases[] = {
      {Outcome::kRight, 1000, 1250, true, 1, 0, 2, true},
      {Outcome::kJoker, 1000, 1250, true, 1, 0, 1, true},
      {Outcome::kWrong, 1000, 1000, false, 0, 1, 2, false},
      {Outcome::kRight, 99748, 99998, true, 1, 0, 2, true},
      {Outcome::kRight, 99749, 99749, false, 1, 0, 2, true},  // the sum must stay below 99999
      {Outcome::kRight, 40000, 40250, true, 1, 0, 2, true},   // past 16 bits
  };
  for (const Case& k : cases) {
    quiz::Participant p;
    p.money = k.money;
    // Adding 20 gives 32780, past the largest signed 16-bit value of 32767.
    p.points = 32760;
    p.jokers = 2;
    // The return value tells whether money was paid, not whether the answer was right.
    EXPECT_EQ(quiz::ScoreAnswer(p, 6, k.outcome), k.paid);
    EXPECT_EQ(p.money, k.moneyAfter);
    EXPECT_EQ(p.points, k.outcome == Outcome::kWrong ? 32760 : 32780);
    EXPECT_EQ(p.rightAnswers, k.right);
    EXPECT_EQ(p.failures, k.failures);
    // Only the joker outcome uses up a joker; otherwise it counts as a right answer.
    EXPECT_EQ(p.jokers, k.jokers);
    EXPECT_EQ(p.categoryDone[6], k.done);
  }
  // Points stop at the five digits their box shows.
  quiz::Participant p;
  // 99990 + 20 would be 100010, so the total is held at 99999.
  p.points = 99990;
  quiz::ScoreAnswer(p, 1, Outcome::kRight);
  EXPECT_EQ(p.points, 99999);
}

TEST(Scoring, AJokerOverridesAnAnswerPressedWithIt) {
  using quiz::Outcome;
  EXPECT_EQ(quiz::JudgeOutcome(false, true, false, 2, false), Outcome::kRight);
  EXPECT_EQ(quiz::JudgeOutcome(true, false, false, 2, false), Outcome::kWrong);
  EXPECT_EQ(quiz::JudgeOutcome(false, false, true, 3, false), Outcome::kRight);
  EXPECT_EQ(quiz::JudgeOutcome(true, false, false, 2, true), Outcome::kJoker);
  EXPECT_EQ(quiz::JudgeOutcome(false, false, false, 1, true), Outcome::kJoker);
}

TEST(Messages, JokerLineCountsTheJokersLeft) {
  struct Case {
    int jokers;
    std::vector<quiz::MessageLine> tail;
  };
  const Case cases[] = {
      {1, {{33, "Solo te queda 1 comod\xA1n"}}},
      {2, {{33, "Solo te quedan 2 comodines"}}},
      {12, {{33, "Solo te quedan 12 comodines"}}},
      {0, {{33, "Ya no te quedan comodines"}}},
      {-1, {{33, "Ya no te quedan comodines"}}},
  };
  for (const Case& k : cases) {
    auto lines = quiz::MessageLines(quiz::Message::kJoker, k.jokers);
    ASSERT_EQ(lines.size(), 1 + k.tail.size());
    EXPECT_EQ(lines[0].text,
              "\xAD"
              "Avanza sin responder!");
    for (size_t i = 0; i < k.tail.size(); ++i) {
      EXPECT_EQ(lines[i + 1].offset, k.tail[i].offset);
      EXPECT_EQ(lines[i + 1].text, k.tail[i].text);
    }
  }
  EXPECT_TRUE(quiz::QuestionLines(0, 1).empty());
  EXPECT_TRUE(quiz::QuestionLines(data::CategoryCount() + 1, 1).empty());
  const auto area = quiz::QuestionLines(1, 0);
  ASSERT_EQ(area.size(), 3u);
  EXPECT_EQ(area[0].text,
            "\xA8"
            "De cu\xA0ntos kil\xA2metros");
  EXPECT_EQ(area[0].offset, 20);
  EXPECT_EQ(area[2].offset, 40);
  const auto capital = quiz::QuestionLines(2, 0);
  ASSERT_EQ(capital.size(), 2u);
  EXPECT_EQ(capital[0].offset, 25);
  EXPECT_EQ(capital[1].offset, 35);
}

}  // namespace

namespace {

// Many draws over the shipped database: the right answer is the country's
// own, the wrong ones are facts the database holds, never those of country
// 87, and for the figures at least 20 % away from the right one; a blank
// fact is never asked.
class ShippedAnswers : public ScratchTest {
 protected:
  void SetUp() override {
    ScratchTest::SetUp();
    platform::state().dataDir = std::string(TROTAMAPA_SOURCE_DIR) + "/assets";
  }
  static std::string Text(int pos, int c) { return quiz::state().answers[pos][c]; }
  static std::set<std::string> Texts(int c) { return {Text(1, c), Text(2, c), Text(3, c)}; }
  static double Figure(const std::string& text) {
    std::string n;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == ',')
        n += '.';
      else if (text[i] >= '0' && text[i] <= '9')
        n += text[i];
      else if (text[i] == ' ' && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9')
        continue;
      else
        break;
    }
    return std::atof(n.c_str());
  }
};

// Every category is asked wherever the database holds the fact.
TEST_F(ShippedAnswers, NoQuestionOffersABlankANeverPlayedOrANearbyAnswer) {
  const auto db = data::ReadCountryDatabase();
  // The facts by category: its field's text, none for a category without one.
  const auto byCategory = [](const data::CountryFacts& f) {
    std::array<std::string, data::kMostCategories + 1> out;
    for (const data::Category& k : data::Categories())
      if (k.field != 0) out[static_cast<size_t>(k.number)] = f[static_cast<size_t>(k.field)];
    return out;
  };
  const auto never = byCategory(db[87]);
  int questions = 0;
  for (int country = 1; country <= data::kCountries; ++country) {
    if (country == 87) continue;
    const auto own = byCategory(db[country]);
    const auto askable = quiz::AskableCategories(country);
    for (int c = 1; c <= data::CategoryCount(); ++c) {
      if (data::FindCategory(c)->field == 0) continue;  // its answers are drawn (the flags', below)
      if (own[c].empty()) {
        EXPECT_FALSE(askable[c]) << country << " category " << c;
        EXPECT_EQ(quiz::DrawAnswerChoices(country, c), 0);
        continue;
      }
      ASSERT_TRUE(askable[c]) << country << " category " << c;
      for (uint64_t seed = 1; seed <= 8; ++seed) {
        platform::SeedRandom(seed * 7919 + static_cast<uint64_t>(country * 11 + c));
        const int pos = quiz::DrawAnswerChoices(country, c);
        ASSERT_GE(pos, 1);
        ++questions;
        EXPECT_EQ(Text(pos, c), own[c]);
        EXPECT_EQ(Texts(c).size(), 3u) << country << " category " << c;
        for (int i = 1; i <= 3; ++i) {
          if (i == pos) continue;
          const auto& row = quiz::state().answers[i];
          EXPECT_FALSE(Text(i, c).empty()) << country << " category " << c;
          // One true answer: never a text also true of the country.
          EXPECT_FALSE(quiz::AlsoTrue(country, data::FindCategory(c)->field, Text(i, c)))
              << country << " category " << c << ": " << Text(i, c);
          bool from87 = true;
          for (int k = 1; k <= data::CategoryCount(); ++k) from87 = from87 && row[k] == never[k];
          EXPECT_FALSE(from87) << country << " category " << c;
          if (data::FindCategory(c)->kind == data::AnswerKind::kNumberWithUnit) {
            const double r = Figure(own[c]), w = Figure(Text(i, c));
            EXPECT_GE(std::fabs(w - r), 0.2 * r) << country << " category " << c << ": " << own[c] << " beside " << Text(i, c);
          }
        }
      }
    }
  }
  EXPECT_GT(questions, 186 * 8 * 8);
}

// Where a label also true of a country is another country's answer (a
// territory's state's system, the source's own government label, an
// umbrella people), many draws of that question never offer it.
TEST_F(ShippedAnswers, TextsAlsoTrueOfTheCountryAreNeverOffered) {
  const auto db = data::ReadCountryDatabase();
  int checked = 0;
  for (int country = 1; country <= data::kCountries; ++country) {
    for (int c = 1; c <= data::CategoryCount(); ++c) {
      const int f = data::FindCategory(c)->field;
      if (f == 0 || db[country][f].empty()) continue;
      bool elsewhere = false;
      for (const std::string& t : quiz::OtherTrueAnswers(country, f))
        for (int d = 1; d <= data::kCountries; ++d) elsewhere = elsewhere || (d != country && db[d][f] == t);
      if (!elsewhere) continue;
      ++checked;
      for (uint64_t seed = 1; seed <= 200; ++seed) {
        platform::SeedRandom(seed * 104729 + static_cast<uint64_t>(country * 11 + c));
        const int pos = quiz::DrawAnswerChoices(country, c);
        ASSERT_GE(pos, 1) << country << " category " << c;
        for (int i = 1; i <= 3; ++i)
          if (i != pos) EXPECT_FALSE(quiz::AlsoTrue(country, f, Text(i, c))) << country << " category " << c << ": " << Text(i, c);
      }
    }
  }
  EXPECT_GE(checked, 20);
}

TEST(FairWrongAnswers, FiguresWithinOneFifthAreRefused) {
  struct Case {
    const char* right;
    const char* wrong;
    int category;
    bool fair;
  };
  const Case cases[] = {
      {"100 km\xFD", "120 km\xFD", 1, true},
      {"100 km\xFD", "119 km\xFD", 1, false},
      {"100 km\xFD", "80 km\xFD", 1, true},
      {"100 km\xFD", "81 km\xFD", 1, false},
      {"40,5%", "48,6%", 4, true},
      {"40,5%", "48,5%", 4, false},
      {"7/km\xFD", "", 3, false},
      {"Islam", "Islam", 7, false},
      {"Islam", "Budismo", 7, true},
      {"Islam", "", 7, false},
      {"Pardos", "Mestizos", 6, false},
      {"Mestizos", "Pardos", 6, false},
      {"Pardos", "Afrodescendientes", 6, true},
      {"Gobierno de transici\xA2n",
       "Rep\xA3"
       "blica presidencial",
       5, false},
      {"Gobierno militar", "Gobierno de transici\xA2n", 5, false},
      {"Pl\xA0tanos machos", "Bananas", 10, false},
  };
  for (const Case& k : cases)
    EXPECT_EQ(quiz::FairWrongAnswer(k.right, k.wrong, k.category), k.fair) << k.right << " / " << k.wrong;
}

}  // namespace

namespace {

// Each answer gets a hot letter of its own: its first letter no earlier
// answer took, else the next free letter of its text; numbers get none.
TEST(AnswerHotLetters, EachAnswerHasItsOwnLetter) {
  // Marks a caption that gets no hot letter.
  constexpr size_t kNone = std::string::npos;
  const struct {
    std::array<std::string, 4> captions;
    // Positions count bytes from 0 in the caption, leading blanks included. In the first case R is
    // taken by answer 1, so answer 2 moves on to the e at 3.
    std::array<size_t, 4> hot;
  } cases[] = {
      {{"", "  República  ", "  República federal  ", "  Monarquía  "}, {kNone, 2, 3, 2}},
      {{"", " Malabo ", " Mascate ", " Mbabane "}, {kNone, 1, 2, 2}},
      {{"", "Islam", "Catolicismo", "Cristianismo"}, {kNone, 0, 0, 1}},
      {{"", " 652.230 ", " 1.285 ", " 30.355 "}, {kNone, kNone, kNone, kNone}},
      {{"", "Aa", "A", "ab"}, {kNone, 0, kNone, 1}},
      {{"", "42 km", "Ñandú", "k"}, {kNone, 3, 2, kNone}},  // only A to Z count
  };
  // Letters are taken regardless of case: after Aa has claimed its A, the caption A has nothing
  // left and ab falls back to b.
  for (const auto& c : cases)
    EXPECT_EQ(quiz::AnswerHotLetters(c.captions), c.hot) << c.captions[1] << " / " << c.captions[2] << " / " << c.captions[3];
}

// Banderas: the flag shown is another country's (the dashboard shows the
// country's own), never number 87's; the three names differ and none is
// the participant's country. With "banderas parecidas" the wrong names are
// the two countries whose flags look most like the one shown.
TEST_F(ShippedAnswers, FlagQuestionsAskAboutAnotherCountrysFlag) {
  data::LoadPanelPalette();
  data::LoadCountryIndex();
  constexpr int kFlags = 11;
  ASSERT_EQ(data::FindCategory(kFlags)->kind, data::AnswerKind::kFlag);
  const data::State& d = data::state();
  for (bool alike : {false, true}) {
    SCOPED_TRACE(alike ? "alike" : "any");
    data::SetSetting(data::Setting::kFlagsAlike, alike ? 1 : 0);
    for (int country = 1; country <= data::kCountries; country += 4) {
      if (country == 87) continue;
      EXPECT_TRUE(quiz::AskableCategories(country)[kFlags]);
      platform::SeedRandom(static_cast<uint64_t>(country));
      const int pos = quiz::DrawAnswerChoices(country, kFlags);
      ASSERT_GE(pos, 1);
      const int shown = quiz::FlagQuestionCountry(kFlags, pos);
      ASSERT_GE(shown, 1) << Text(pos, kFlags);
      EXPECT_NE(shown, country);
      EXPECT_NE(shown, 87);
      EXPECT_EQ(Texts(kFlags).size(), 3u);
      EXPECT_EQ(Texts(kFlags).count(d.countryNames[country]), 0u) << "the dashboard names the country";
      EXPECT_EQ(Texts(kFlags).count(d.countryNames[87]), 0u);
      if (!alike) continue;
      int worst = 0;
      for (int i = 1; i <= 3; ++i) {
        if (i == pos) continue;
        for (int k = 1; k <= data::kCountries; ++k)
          if (d.countryNames[k] == Text(i, kFlags)) worst = std::max(worst, quiz::FlagDifference(shown, k));
      }
      int nearer = 0;  // other flags more alike than the least alike wrong one
      for (int k = 1; k <= data::kCountries; ++k)
        if (k != shown && k != country && k != 87 && quiz::FlagDifference(shown, k) < worst) ++nearer;
      EXPECT_LE(nearer, 1) << d.countryNames[shown];
    }
  }
  // Alike means alike: Indonesia's red over white is nearer Austria's red,
  // white and red than Brazil's green and yellow.
  auto named = [&](const char* name) {
    for (int k = 1; k <= data::kCountries; ++k)
      if (d.countryNames[k] == name) return k;
    ADD_FAILURE() << name;
    return 1;
  };
  EXPECT_LT(quiz::FlagDifference(named("Indonesia"), named("Austria")),
            quiz::FlagDifference(named("Indonesia"), named("Brasil")));
}

}  // namespace
