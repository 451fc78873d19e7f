// Whole games from replay scripts: what the participants see and what the
// dashboard, the records file and the sound driver get.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "data/config_file.h"
#include "data/country_index.h"
#include "data/records_file.h"
#include "game/state.h"
#include "tests/common/script.h"
#include "tests/game/support/replay.h"

namespace {

using gametest::PlainConfig;
using gametest::ReplayTest;
using tests::Click;
using tests::Key;

// Picks portrait fkey and types the name on the character selection screen.
std::string Pick(const std::string& fkey, const std::string& name) {
  return Key(fkey, 20) + "text " + name + "\n" + Key("Enter", 30);
}
// "CONTINUAR" on the selection screen and on the next-participant screen,
// then the turn screen faded in.
std::string StartTurns() { return Click("continue", 150) + Click("continue", 200); }
std::string OneParticipant(const std::string& name = "ANA") { return "wait 100\n" + Pick("F1", name) + StartTurns(); }

// Whether a rectangle of two pictures holds the same pixels.
bool SameRegion(const platform::IndexedPicture& a, const platform::IndexedPicture& b, int x1, int y1, int x2,
                int y2) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (a.pixels[static_cast<size_t>(y * 320 + x)] != b.pixels[static_cast<size_t>(y * 320 + x)]) return false;
  return true;
}

int PixelAt(const platform::IndexedPicture& p, int x, int y) { return p.pixels[static_cast<size_t>(y * 320 + x)]; }

TEST_F(ReplayTest, OneParticipantAnswersRightAndWrong) {
  data::Config config = PlainConfig();
  config.effectsFlag = 1;
  const auto plan = gametest::PlanQuestions(7, config, 1, "rwr");
  ASSERT_EQ(plan.size(), 3u);
  std::string script = OneParticipant() + "shot turn.png\n" + Click("questions", 100) + "shot question.png\n";
  script += gametest::Answer(plan[0]) + "shot right.png\n" + Key("Enter", 60);
  script += gametest::Answer(plan[1]) + "shot wrong.png\n" + Click("show-answer", 60) + "shot wrong_shown.png\n";
  script += Click("wrong-ok", 60) + gametest::AnswerOk(plan[2]);
  script += Key("Esc", 60) + "shot dashboard.png\n";
  EXPECT_FALSE(Play(script, 7, config, true));

  const game::Participant& r = game::state().participants[1];
  EXPECT_EQ(r.name, "ANA");
  EXPECT_EQ(r.character, 1);
  EXPECT_EQ(r.rightAnswers, 2);
  EXPECT_EQ(r.failures, 1);
  EXPECT_EQ(r.money, 1500);
  EXPECT_EQ(r.points, 40);
  EXPECT_EQ(r.jokers, 2);
  EXPECT_EQ(r.categoryDone[plan[0].category], 1);
  EXPECT_EQ(r.categoryDone[plan[1].category], plan[1].category == plan[2].category);

  ExpectGolden("turn");
  ExpectGolden("question");
  ExpectGolden("right");
  ExpectGolden("wrong");
  // The dashboard after the window closed: answers, failures and points
  // changed, countries travelled and the failure limit did not.
  const auto before = Shot("turn.png"), after = Shot("dashboard.png");
  EXPECT_FALSE(SameRegion(before, after, 114, 28, 141, 37));  // right answers
  EXPECT_FALSE(SameRegion(before, after, 92, 48, 107, 57));   // failures
  EXPECT_FALSE(SameRegion(before, after, 147, 20, 180, 29));  // points
  EXPECT_TRUE(SameRegion(before, after, 114, 6, 141, 15));    // countries travelled
  EXPECT_TRUE(SameRegion(before, after, 126, 48, 141, 57));   // failure limit
  EXPECT_TRUE(SameRegion(before, after, 0, 61, 319, 180));    // the map, window gone
  EXPECT_TRUE(SameRegion(before, after, 0, 181, 191, 199));
  EXPECT_FALSE(SameRegion(before, after, 193, 182, 318, 197));  // the money: two right answers more
  // "Ver respuesta" put the right text where "¡Respuesta incorrecta!" was.
  EXPECT_FALSE(SameRegion(Shot("wrong.png"), Shot("wrong_shown.png"), 74, 76, 244, 85));

  // Each question was spoken, the buttons clicked with their recording.
  const auto sounds = SoundRequests();
  for (const auto& q : plan) {
    const std::string load = "load 2 PREG" + std::to_string(q.category) + ".VOC 0";
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), load), sounds.end()) << load;
  }
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "load 2 BOTON.VOC 0"), sounds.end());
}

// Alone, the screen before each turn says it is the player's turn, not
// who comes next.
TEST_F(ReplayTest, AloneTheTurnIsYours) {
  EXPECT_FALSE(Play("wait 100\n" + Pick("F1", "ANA") + Click("continue", 150) + "shot alone_next.png\n", 7, PlainConfig()));
  ExpectGolden("alone_next");
}

// Closing the question window is no skip: the same question comes back with
// its answers in the same order, and no new question is drawn for it. The
// number key of the right answer answers it.
TEST_F(ReplayTest, AClosedQuestionComesBackUntilAnswered) {
  const data::Config config = PlainConfig();
  const auto plan = gametest::PlanQuestions(7, config, 1, "rr");
  ASSERT_EQ(plan.size(), 2u);
  std::string script = OneParticipant() + Click("questions", 100) + "shot first.png\n" + Key("Esc", 60) +
                       Click("questions", 100) + "shot again.png\n" + Key("Esc", 60) + Click("questions", 100);
  // The keys 1, 2 and 3 answer as well.
  script += Key(std::to_string(plan[0].right), 60) + Key("Enter", 60) + gametest::AnswerOk(plan[1]) + Key("Esc", 60);
  EXPECT_FALSE(Play(script, 7, config));
  EXPECT_TRUE(SameRegion(Shot("first.png"), Shot("again.png"), 71, 33, 247, 166));
  const game::Participant& r = game::state().participants[1];
  EXPECT_EQ(r.rightAnswers, 2);
  EXPECT_EQ(r.failures, 0);
}

// One key or click does not end a game: Esc, a click on the exit picture or
// a drag released over it asks first. Esc and "No" (focused, so Enter) go
// back to the turn screen exactly as it was; "Sí" leaves.
TEST_F(ReplayTest, LeavingAsksFirst) {
  const data::Config config = PlainConfig();
  const std::string drag = "down 150 120\nwait 5\nmove exit\nwait 5\nup\nwait 60\n";
  std::string script = OneParticipant() + "shot turn.png\n" + Key("Esc", 60) + "shot leave_ask.png\n" + Key("Esc", 60) +
                       "shot back1.png\n" + Click("exit", 60) + Key("N", 60) + "shot back2.png\n" + drag +
                       "shot ask_drag.png\n" + Key("Enter", 60) + "shot back3.png\n";
  // The records, the answers, the results.
  script += Click("exit", 60) + Key("S", 100) + "shot records.png\n" + Key("Esc", 100) + Key("Esc", 100) +
            Key("Enter", 100);
  EXPECT_TRUE(Play(script, 1, config));
  const auto turn = Shot("turn.png");
  for (const char* back : {"back1.png", "back2.png", "back3.png"})
    EXPECT_TRUE(SameRegion(turn, Shot(back), 0, 0, 319, 199)) << back;
  EXPECT_TRUE(SameRegion(Shot("leave_ask.png"), Shot("ask_drag.png"), 0, 0, 319, 199));
  EXPECT_FALSE(SameRegion(turn, Shot("records.png"), 0, 0, 319, 199)) << "left: the records";
  EXPECT_EQ(game::state().participants[1].failures, config.failureLimit);
  ExpectGolden("leave_ask");
}

// CONTINUAR's red C presses it on the character selection once a name is
// in (the picture buttons have the keyboard there).
TEST_F(ReplayTest, TheHotLetterCContinuesFromTheSelection) {
  const data::Config config = PlainConfig();
  const std::string script = "wait 100\n" + Pick("F1", "CARO") + Key("C", 150) + Click("continue", 200) +
                             Key("Esc", 60) + Key("S", 100) + Key("Esc", 100) + Key("Esc", 100) + Key("Enter", 100);
  EXPECT_TRUE(Play(script, 1, config));
  EXPECT_EQ(game::state().participants[1].name, "CARO");
  EXPECT_EQ(game::state().participants[1].failures, config.failureLimit) << "the game was played and left";
}

TEST_F(ReplayTest, TheJokerPassesAQuestionAndIsSpent) {
  data::Config config = PlainConfig();
  config.jokersAtStart = 1;
  const auto plan = gametest::PlanQuestions(3, config, 1, "jw");
  ASSERT_EQ(plan.size(), 2u);
  std::string script = OneParticipant() + Click("questions", 100) + Key("/", 60) + "shot joker.png\n" +
                       Click("show-answer", 60) + "shot joker_shown.png\n" + Click("wrong-ok", 60) +
                       // No joker left: "/" leaves the second question open.
                       Key("/", 60) + "shot no_joker.png\n" + gametest::AnswerOk(plan[1]);
  EXPECT_FALSE(Play(script, 3, config));

  const game::Participant& r = game::state().participants[1];
  EXPECT_EQ(r.jokers, 0);
  EXPECT_EQ(r.rightAnswers, 1);
  EXPECT_EQ(r.failures, 1);
  EXPECT_EQ(r.money, 1250);
  EXPECT_EQ(r.points, 20);
  EXPECT_EQ(r.categoryDone[plan[0].category], 1);
  ExpectGolden("joker");
  // The right answer replaces "¡Avanza sin responder!".
  EXPECT_FALSE(SameRegion(Shot("joker.png"), Shot("joker_shown.png"), 80, 68, 238, 77));
  // The second question is still asked: its three answer buttons are there,
  // and the joker with none left says so under the question.
  EXPECT_EQ(PixelAt(Shot("no_joker.png"), 82, 114), 15);
  ExpectGolden("no_joker");
}

// The longest run of black pixels on row y between x1 and x2.
int BlackRun(const platform::IndexedPicture& p, int y, int x1, int x2) {
  int best = 0, run = 0;
  for (int x = x1; x <= x2; ++x) {
    run = PixelAt(p, x, y) == 0 ? run + 1 : 0;
    best = std::max(best, run);
  }
  return best;
}

// After every kind of miss and joker the three answers stay, the right one
// framed in black with a tick before its text, the wrong one chosen struck
// through and the third left as it was.
TEST_F(ReplayTest, AfterAMissOrAJokerTheRightAnswerIsMarked) {
  struct Case {
    const char* what;
    char outcome;       // as planned: 'w' or 'j'
    int pick;           // the wrong answer taken: 1 or 2 places after the right one
    const char* press;  // "click", "key" (its number) or the joker's "/" or its picture
  };
  const Case cases[] = {
      {"a wrong answer clicked", 'w', 1, "click"},
      {"the other wrong answer clicked", 'w', 2, "click"},
      {"a wrong answer by its number key", 'w', 1, "key"},
      {"the joker by its key", 'j', 0, "/"},
      {"the joker by its picture", 'j', 0, "joker"},
  };
  for (const Case& c : cases) {
    for (const uint64_t seed : {3u, 11u, 29u}) {
      SCOPED_TRACE(std::string(c.what) + ", seed " + std::to_string(seed));
      TearDown();
      SetUp();
      const auto plan = gametest::PlanQuestions(seed, PlainConfig(), 1, std::string(1, c.outcome));
      ASSERT_EQ(plan.size(), 1u);
      const int right = plan[0].right, chosen = c.pick == 0 ? 0 : (right - 1 + c.pick) % 3 + 1;
      std::string press;
      if (std::string(c.press) == "click")
        press = Click("answer" + std::to_string(chosen));
      else if (std::string(c.press) == "key")
        press = Key(std::to_string(chosen));
      else if (std::string(c.press) == "/")
        press = Key("/");
      else
        press = Click("229 55");
      EXPECT_FALSE(Play(OneParticipant() + Click("questions", 100) + press + "shot marked.png\n", seed, PlainConfig()));
      const auto shot = Shot("marked.png");
      for (int i = 1; i <= 3; ++i) {
        const int top = 113 + 17 * (i - 1);
        SCOPED_TRACE("answer " + std::to_string(i));
        const bool isRight = i == right, isChosen = i == chosen;
        // The frame's two columns on the left and its top row; the tick.
        EXPECT_EQ(PixelAt(shot, 75, top + 8) == 0 && PixelAt(shot, 76, top + 8) == 0, isRight);
        EXPECT_EQ(BlackRun(shot, top, 75, 243) > 150, isRight);
        EXPECT_EQ(PixelAt(shot, 79, top + 9) == 0 && PixelAt(shot, 82, top + 6) == 0, isRight);
        // A line through the text, longer than any letter's stroke.
        EXPECT_EQ(BlackRun(shot, top + 6, 78, 240) > 12 && BlackRun(shot, top + 7, 78, 240) > 12, isChosen);
      }
    }
  }
}

TEST_F(ReplayTest, TheFailureLimitEndsTheGameAndTheScoreEntersTheRecords) {
  data::Config config = PlainConfig();
  config.failureLimit = 2;
  data::RecordsTable old;
  for (int i = 1; i <= 10; ++i) {
    old.scores[i] = 50 - 5 * i;
    old.names[i] = "OLD" + std::to_string(i);
  }
  data::WriteRecords(Path("RECORDS.DAT"), old);
  const auto plan = gametest::PlanQuestions(11, config, 1, "rrww");
  ASSERT_EQ(plan.size(), 4u);
  std::string script = OneParticipant("LUZ") + Click("questions", 100);
  for (const auto& q : plan) script += gametest::AnswerOk(q);
  // The next question request ends the turn: a window says why, the table
  // shows with the new entry lit, then her answers and the results of the game.
  script += "wait 60\nshot limit.png\n" + Key("Esc", 60) + "shot records.png\n" + Key("Esc", 100) + Key("Esc", 100) +
            "shot results.png\n" + Key("Enter", 100);
  EXPECT_TRUE(Play(script, 11, config));

  const game::Participant& r = game::state().participants[1];
  EXPECT_EQ(r.failures, 2);
  EXPECT_EQ(r.points, 40);
  const data::RecordsTable now = data::ReadRecords(Path("RECORDS.DAT"));
  EXPECT_EQ(now.scores[1], 45);
  EXPECT_EQ(now.names[2], "OLD2");  // an equal score stays above the new one
  EXPECT_EQ(now.scores[3], 40);
  EXPECT_EQ(now.names[3], "LUZ");
  EXPECT_EQ(now.names[10], "OLD9");
  ExpectGolden("records");
}

}  // namespace

namespace {

TEST_F(ReplayTest, ARightAnswerAtTheMoneyCapSaysSo) {
  data::Config config = PlainConfig();
  config.moneyAtStart = 99800;
  const auto plan = gametest::PlanQuestions(5, config, 1, "r");
  std::string script = OneParticipant() + Click("questions", 100) + gametest::Answer(plan[0]) + "shot cap.png\n";
  EXPECT_FALSE(Play(script, 5, config));
  const game::Participant& r = game::state().participants[1];
  EXPECT_EQ(r.money, 99800);
  EXPECT_EQ(r.points, 20);
  EXPECT_EQ(r.rightAnswers, 1);
  ExpectGolden("cap");
}

TEST_F(ReplayTest, TwoParticipantsTakeThreeQuestionsATurn) {
  data::Config config = PlainConfig();
  config.failureLimit = 9;
  const auto plan = gametest::PlanQuestions(21, config, 1, "1rwr2rrw1w");
  ASSERT_EQ(plan.size(), 7u);
  std::string script = "wait 100\n" + Pick("F1", "ANA") + Pick("F3", "BETO") + "shot select.png\n" +
                       Click("continue", 150) + "shot next1.png\n" + Click("continue", 200) +
                       Click("questions", 100);
  for (int i = 0; i < 3; ++i) script += gametest::AnswerOk(plan[i]);
  // The fourth request ends the turn while the window is open.
  script += "wait 100\nshot next2.png\n" + Click("continue", 200) + Click("questions", 100);
  for (int i = 3; i < 6; ++i) script += gametest::AnswerOk(plan[i]);
  script += "wait 100\nshot next3.png\n" + Click("continue", 200) + Click("questions", 100) +
            gametest::AnswerOk(plan[6]);
  EXPECT_FALSE(Play(script, 21, config));

  const game::State& g = game::state();
  ASSERT_EQ(g.participantCount, 2);
  EXPECT_EQ(g.participants[1].name, "ANA");
  EXPECT_EQ(g.participants[2].name, "BETO");
  EXPECT_EQ(g.participants[2].character, 3);
  EXPECT_EQ(g.participants[1].rightAnswers, 2);
  EXPECT_EQ(g.participants[1].failures, 2);
  EXPECT_EQ(g.participants[2].rightAnswers, 2);
  EXPECT_EQ(g.participants[2].failures, 1);
  ExpectGolden("select");
  ExpectGolden("next2");
  // ANA, BETO, ANA again.
  EXPECT_TRUE(SameRegion(Shot("next1.png"), Shot("next3.png"), 0, 0, 319, 199));
  EXPECT_FALSE(SameRegion(Shot("next1.png"), Shot("next2.png"), 135, 65, 184, 125));
}

TEST_F(ReplayTest, NamesTakeSpanishLettersInCapitals) {
  // Typed small, kept and shown as capitals in code page 850.
  std::string script = "wait 100\n" + Pick("F1", "begoña") + Pick("F2", "inés") + Pick("F3", "álvaro") +
                       Pick("F4", "ÚRSÜLÍÓ") + "shot names.png\n";
  EXPECT_FALSE(Play(script, 1, PlainConfig()));
  const game::State& g = game::state();
  EXPECT_EQ(g.participants[1].name,
            "BEGO\xA5"
            "A");
  EXPECT_EQ(g.participants[2].name, "IN\x90S");
  EXPECT_EQ(g.participants[3].name, "\xB5LVARO");
  EXPECT_EQ(g.participants[4].name, "\xE9RS\x9AL\xD6\xE0");
  ExpectGolden("names");
}

// No category of questions on (a hand-edited CONFIG.DAT): no game starts,
// as no question could be asked; the notice says where to change it.
TEST_F(ReplayTest, WithoutCategoriesJugarSaysWhy) {
  data::Config config = PlainConfig();
  for (int c = 1; c <= 10; ++c) config.flags[c] = 0;
  EXPECT_TRUE(Play("wait 30\nshot nocategory.png\n" + Key("Esc", 60), 1, config));
  EXPECT_EQ(game::state().participantCount, 0);
  ExpectGolden("nocategory");
  EXPECT_FALSE(std::filesystem::exists(Path("RECORDS.DAT")));
}

TEST_F(ReplayTest, OneContinentGivesItsOwnList) {
  data::Config config = PlainConfig();
  for (int f = 11; f <= 14; ++f) config.flags[f] = 0;  // Oceanía only
  config.origin = 3;
  EXPECT_FALSE(Play(OneParticipant() + "shot turn.png\n", 1, config));

  const game::State& g = game::state();
  ASSERT_EQ(g.listLength, 15);
  const game::Participant& r = g.participants[1];
  EXPECT_EQ(r.currentCountry.value, 3);
  int third = 0;
  for (int k = 1, seen = 0; k <= 187 && !third; ++k)
    if (data::ContinentOf(k) == 5 && ++seen == 3) third = k;
  EXPECT_EQ(game::CountryNumber(game::ListPosition{3}), third);
  // The crosshair crosses at that country's map position.
  const auto turn = Shot("turn.png");
  const int x = data::state().mapPositions[third][1], y = data::state().mapPositions[third][2];
  EXPECT_EQ(PixelAt(turn, x, 62), 11);
  EXPECT_EQ(PixelAt(turn, 319, y), 11);
}

TEST_F(ReplayTest, AFailureLimitOfZeroIsExplained) {
  data::Config config = PlainConfig();
  config.failureLimit = 0;
  EXPECT_TRUE(Play("wait 30\nshot nogame.png\n" + Key("Esc", 60), 1, config));
  EXPECT_EQ(game::state().participantCount, 0);
  ExpectGolden("nogame");
}

TEST_F(ReplayTest, TakenAndEmptyChoicesDoNotCount) {
  const data::Config config = PlainConfig();
  std::string script = "wait 100\n" + Pick("F1", "ANA") +
                       Pick("F1", "ZED") +                 // taken: no name field opens
                       Key("F2", 20) + Key("Enter", 30) +  // an empty name leaves F2 free
                       Pick("F2", "beto") + Click("continue", 150);
  EXPECT_FALSE(Play(script, 1, config));
  const game::State& g = game::state();
  ASSERT_EQ(g.participantCount, 2);
  EXPECT_EQ(g.participants[1].name, "ANA");
  EXPECT_EQ(g.participants[1].character, 1);
  EXPECT_EQ(g.participants[2].name, "BETO");
  EXPECT_EQ(g.participants[2].character, 2);
}

TEST_F(ReplayTest, OnlyTheFirstPortraitOfAPassOpensANameField) {
  const data::Config config = PlainConfig();
  // F1 and a press on the second portrait both arrive while the screen
  // fades in, so the next pass sees both.
  // A second name field would keep the keyboard, and "CONTINUAR" would not
  // answer.
  std::string script = "wait 10\nkey F1\ndown 130 100\nwait 30\nup\nwait 30\ntext ANA\n" + Key("Enter", 30) +
                       Click("continue", 150);
  EXPECT_FALSE(Play(script, 1, config));
  const game::State& g = game::state();
  EXPECT_EQ(g.participantCount, 1);
  EXPECT_EQ(g.participants[1].name, "ANA");
  EXPECT_EQ(g.participants[1].character, 1);
  EXPECT_FALSE(g.takenCharacters[2]);
}

}  // namespace

namespace {

TEST_F(ReplayTest, NothingLeftToAskLetsTheParticipantTravel) {
  // Three categories, answered right in the first turn of three questions:
  // the next turn in the same country has nothing to ask.
  data::Config config = PlainConfig();
  for (int c = 4; c <= 10; ++c) config.flags[c] = 0;
  const auto plan = gametest::PlanQuestions(2, config, 1, "rrr");
  ASSERT_EQ(plan.size(), 3u);
  std::string script = "wait 100\n" + Pick("F1", "ANA") + Pick("F2", "BETO") + StartTurns() +
                       Click("questions", 100);
  for (const auto& q : plan) script += gametest::AnswerOk(q);
  // BETO leaves at once; the table and his answers show and close.
  script += "wait 100\n" + Click("continue", 200) + Key("Esc", 60) + Key("S", 100) + Key("Esc", 100) + Key("Esc", 100);
  script += Click("continue", 200) + "shot turn.png\n" + Click("travel", 100) + "shot travel.png\n";
  EXPECT_FALSE(Play(script, 2, config));

  const game::State& g = game::state();
  EXPECT_EQ(g.participants[1].rightAnswers, 3);
  EXPECT_EQ(g.participants[2].failures, 3);
  // The travel panel over the dashboard, and no "Un momento..." window
  // (its title bar would be at (103, 73)).
  EXPECT_FALSE(SameRegion(Shot("turn.png"), Shot("travel.png"), 200, 43, 247, 58));
  EXPECT_EQ(PixelAt(Shot("turn.png"), 103, 73), PixelAt(Shot("travel.png"), 103, 73));
}

TEST_F(ReplayTest, AFlightEndsTheTurnAndTheNextStartsInTheNewCountry) {
  const data::Config config = PlainConfig();
  const auto plan = gametest::PlanQuestions(9, config, 1, "r");
  std::string script = OneParticipant() + Click("questions", 100) + gametest::AnswerOk(plan[0]) + Key("Esc", 60) +
                       Click("travel", 100) + Key("Down", 60) + Click("220 50", 100) +
                       Key("Enter", 1000) +                  // the flight map, then the flight
                       Key("Enter", 200) + Key("Esc", 60) +  // the card of the new country
                       "shot next.png\n" + Click("continue", 200) + "shot there.png\n";
  EXPECT_FALSE(Play(script, 9, config));

  const game::Participant& r = game::state().participants[1];
  EXPECT_EQ(r.countriesTravelled, 1);
  EXPECT_EQ(r.currentCountry.value, 2);
  EXPECT_EQ(r.route[1].value, 2);
  EXPECT_TRUE(r.visited[game::ListPosition{2}]);
  EXPECT_LT(r.money, 1250);
  EXPECT_GT(r.points, 20);
  for (int c = 1; c <= 10; ++c) EXPECT_FALSE(r.categoryDone[c]) << c;
  // The new turn's dashboard: one country travelled, the new flag.
  const auto there = Shot("there.png");
  const int x = data::state().mapPositions[game::CountryNumber(game::ListPosition{2})][1];
  EXPECT_EQ(PixelAt(there, x, 62), 11);
  ExpectGolden("there");
}

}  // namespace

namespace {

TEST_F(ReplayTest, FromTheMenuToTheRecords) {
  // The shipped configuration: every category, 3 jokers, $500, 5 failures.
  const data::Config config = data::ReadConfig(std::string(TROTAMAPA_SOURCE_DIR) + "/assets/CONFIG.DAT");
  const auto plan = gametest::PlanQuestions(4, config, 1, "rrrr");
  ASSERT_EQ(plan.size(), 4u);
  std::string script = "wait 40\nkey Enter\nwait 60\n" + Key("J", 150) + Pick("F2", "eva") + StartTurns() +
                       Click("questions", 100);
  for (const auto& q : plan) script += gametest::AnswerOk(q);
  // Leave the game: the table and the answers show, then the menu, then "Puntuaciones".
  script += Key("Esc", 60) + Key("Esc", 60) + Key("S", 100) + "shot left.png\n" + Key("Esc", 100) + Key("Esc", 100) +
            Key("Enter", 200) +
            Key("P", 100) + "shot menu_records.png\n";
  EXPECT_EQ(RunProgram(script, 4), 0);

  const data::RecordsTable table = data::ReadRecords(Path("RECORDS.DAT"));
  EXPECT_EQ(table.scores[10], 80);
  EXPECT_EQ(table.names[10], "EVA");
  EXPECT_EQ(table.names[9], "CABOTO");
  ExpectGolden("menu_records");
}

}  // namespace
