// Whole games from replay scripts: what the participants see and what the
// dashboard, the records file and the sound driver get.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "data/country_index.h"
#include "data/records_file.h"
#include "game/participants.h"
#include "tests/game/support/replay.h"

namespace {

using gametest::Click;
using gametest::Key;
using gametest::PlainConfig;
using gametest::ReplayTest;
namespace at = gametest::at;

// Picks portrait fkey and types the name on the character selection screen.
std::string Pick(const std::string& fkey, const std::string& name) {
  return Key(fkey, 20) + "text " + name + "\n" + Key("Enter", 30);
}
// "CONTINUAR" on the selection screen and on the next-participant screen,
// then the turn screen faded in.
std::string StartTurns() { return Click(at::kContinue, 150) + Click(at::kContinue, 200); }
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

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST_F(ReplayTest, OneParticipantAnswersRightAndWrong) {
  data::Config config = PlainConfig();
  config.effectsFlag = 1;
  const auto plan = gametest::PlanQuestions(7, config, 1, "rwr");
  ASSERT_EQ(plan.size(), 3u);
  std::string script = OneParticipant() + "shot turn.png\n" + Click(at::kQuestions, 100) + "shot question.png\n";
  script += gametest::Answer(plan[0], "right") + gametest::Answer(plan[1], "wrong");
  script += Click(at::kShowAnswer) + "shot wrong_shown.png\n" + Key("Enter") + gametest::Answer(plan[2]);
  script += Key("Esc") + "shot dashboard.png\n";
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
  EXPECT_TRUE(SameRegion(before, after, 0, 61, 319, 199));    // the map, window gone
  // "Ver respuesta" put the right text where "¡Respuesta incorrecta!" was.
  EXPECT_FALSE(SameRegion(Shot("wrong.png"), Shot("wrong_shown.png"), 80, 83, 238, 92));

  // Each question was spoken, the buttons clicked with their recording.
  const auto sounds = SoundRequests();
  for (const auto& q : plan) {
    const std::string load = "load 2 PREG" + std::to_string(q.category) + ".VOC 0";
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), load), sounds.end()) << load;
  }
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "load 2 BOTON.VOC 0"), sounds.end());
}

TEST_F(ReplayTest, TheJokerPassesAQuestionAndIsSpent) {
  data::Config config = PlainConfig();
  config.jokersAtStart = 1;
  const auto plan = gametest::PlanQuestions(3, config, 1, "jw");
  ASSERT_EQ(plan.size(), 2u);
  std::string script = OneParticipant() + Click(at::kQuestions, 100) + Key("/") + "shot joker.png\n" +
                       Click(at::kShowAnswer) + "shot joker_shown.png\n" + Key("Enter") +
                       // No joker left: "/" leaves the second question open.
                       Key("/") + "shot no_joker.png\n" + gametest::Answer(plan[1]);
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
  // The second question is still asked: its three answer buttons are there.
  EXPECT_EQ(PixelAt(Shot("no_joker.png"), 82, 114), 15);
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
  std::string script = OneParticipant("LUZ") + Click(at::kQuestions, 100);
  for (const auto& q : plan) script += gametest::Answer(q);
  // The next question request ends the turn and the table shows.
  script += "wait 60\nshot records.png\n" + Key("Esc", 100);
  EXPECT_TRUE(Play(script, 11, config));

  const game::Participant& r = game::state().participants[1];
  EXPECT_EQ(r.failures, 2);
  EXPECT_EQ(r.points, 40);
  const data::RecordsTable now = data::ReadRecords(Path("RECORDS.DAT"));
  EXPECT_EQ(now.scores[1], 45);
  EXPECT_EQ(now.scores[2], 40);
  EXPECT_EQ(now.names[2], "LUZ");
  EXPECT_EQ(now.scores[3], 40);  // an equal old score stays above? no: it was 40 and goes below
  EXPECT_EQ(now.names[3], "OLD2");
  EXPECT_EQ(now.names[10], "OLD9");
  ExpectGolden("records");
}

}  // namespace
