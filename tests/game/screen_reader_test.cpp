// What a screen reader hears of a game (the browser's live region; every
// back end keeps the texts): the dashboard whole as each turn begins, then
// each change once, however often the figures are drawn, and the results.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/state.h"
#include "platform/files/cp850.h"
#include "platform/state.h"
#include "tests/common/script.h"
#include "tests/game/support/replay.h"

namespace {

using gametest::PlainConfig;
using gametest::ReplayTest;
using tests::Click;
using tests::Key;

std::string Pick(const std::string& fkey, const std::string& name) {
  return Key(fkey, 20) + "text " + name + "\n" + Key("Enter", 30);
}

// The texts said, in UTF-8, and those of them about the dashboard.
std::vector<std::string> Said() {
  std::vector<std::string> out;
  for (const std::string& s : platform::state().said) out.push_back(platform::Cp850ToUtf8(s));
  return out;
}
std::vector<std::string> Figures() {
  std::vector<std::string> out;
  for (const std::string& s : Said())
    for (const char* start : {"Turno", "Dinero", "Puntos", "Comodines", "Países", "Respuestas", "Fallos"})
      if (s.rfind(start, 0) == 0) {
        out.push_back(s);
        break;
      }
  return out;
}
std::string Joined(const std::vector<std::string>& v) {
  std::string out;
  for (const std::string& s : v) out += "\n  " + s;
  return out;
}

// One participant answers right, buys a ticket (the dashboard is drawn
// again under the travel panel) and flies: the new turn says it all again,
// in the new country. Then she leaves: the results, and their page by
// category a row at a time.
TEST_F(ReplayTest, AScreenReaderHearsTheDashboardWholeThenEachChangeOnceAndTheResults) {
  const data::Config config = PlainConfig();
  const auto plan = gametest::PlanQuestions(9, config, 1, "r");
  std::string script = "wait 100\n" + Pick("F1", "ANA") + Click("continue", 150) + Click("continue", 200) +
                       Click("questions", 100) + gametest::AnswerOk(plan[0]) + Key("Esc", 60) +
                       Click("travel", 100) + Key("Down", 60) + Click("220 50", 100) + Key("Enter", 1000) +
                       Key("Enter", 200) + Key("Esc", 60) + Click("continue", 200);
  // Leaving: the records, the answers, the results, by category.
  script += Click("exit", 60) + Key("S", 100) + Key("Esc", 100) + Key("Esc", 100) + Key("A", 60);
  EXPECT_FALSE(Play(script, 9, config));
  const game::Participant& r = game::state().participants[1];
  ASSERT_EQ(r.countriesTravelled, 1);
  const std::string first = platform::Cp850ToUtf8(game::state().listNames[1]);
  const std::string there = platform::Cp850ToUtf8(game::ListName(r.currentCountry));
  const std::string jokers = std::to_string(config.jokersAtStart);
  // The landing says the new country whole; the new turn has nothing new to say.
  const std::vector<std::string> want = {
      "Turno de ANA, en " + first + ". Dinero: 1000 $. Puntos: 0. Comodines: " + jokers +
          ". Países recorridos: 0. Respuestas correctas: 0. Fallos: 0 de 3.",
      "Dinero: 1250 $. Puntos: 20. Respuestas correctas: 1.",
      "Turno de ANA, en " + there + ". Dinero: " + std::to_string(r.money) + " $. Puntos: " + std::to_string(r.points) +
          ". Comodines: " + jokers + ". Países recorridos: 1. Respuestas correctas: 1. Fallos: 0 de 3.",
  };
  EXPECT_EQ(Figures(), want) << Joined(Said());
  const std::vector<std::string> said = Said();
  ASSERT_GE(said.size(), 2u);
  EXPECT_EQ(said[said.size() - 2], "Resultados del viaje. ANA: " + std::to_string(r.points) +
                                       " puntos, 1 país, 1 acierto. ¡Viaje terminado, ANA!");
  const std::string& page = said.back();
  EXPECT_EQ(page.rfind("Aciertos por categoría. Aciertos/preguntas de cada participante. ", 0), 0u) << page;
  EXPECT_NE(page.find(": ANA, 1 de 1."), std::string::npos) << page;
  EXPECT_NE(page.find(": ANA, sin preguntas."), std::string::npos) << page;
}

// Two participants: each turn begins with the whole dashboard of whoever
// plays it, and nothing is said twice in a row.
TEST_F(ReplayTest, AScreenReaderHearsWhoseTurnItIs) {
  data::Config config = PlainConfig();
  config.failureLimit = 9;
  const auto plan = gametest::PlanQuestions(21, config, 1, "1rwr2rrw1w");
  ASSERT_EQ(plan.size(), 7u);
  std::string script = "wait 100\n" + Pick("F1", "ANA") + Pick("F3", "BETO") + Click("continue", 150) +
                       Click("continue", 200) + Click("questions", 100);
  for (int i = 0; i < 3; ++i) script += gametest::AnswerOk(plan[i]);
  script += "wait 100\n" + Click("continue", 200) + Click("questions", 100);
  for (int i = 3; i < 6; ++i) script += gametest::AnswerOk(plan[i]);
  script += "wait 100\n" + Click("continue", 200) + Click("questions", 100) + gametest::AnswerOk(plan[6]);
  EXPECT_FALSE(Play(script, 21, config));
  std::vector<std::string> turns;
  for (const std::string& s : Figures())
    if (s.rfind("Turno de ", 0) == 0) turns.push_back(s.substr(0, s.find(',')));
  EXPECT_EQ(turns, (std::vector<std::string>{"Turno de ANA", "Turno de BETO", "Turno de ANA"})) << Joined(Said());
  // Nothing said twice in a row: a change is said once.
  const std::vector<std::string> said = Said();
  for (size_t i = 1; i < said.size(); ++i) EXPECT_NE(said[i], said[i - 1]) << Joined(said);
}

// BETO leaves at his first turn; ANA's later turns stay in the same
// country, and each still begins with her whole dashboard.
TEST_F(ReplayTest, AScreenReaderHearsEachTurnBeginEvenWhenNobodyElsePlays) {
  data::Config config = PlainConfig();
  config.failureLimit = 9;
  const auto plan = gametest::PlanQuestions(21, config, 1, "1rwr1rww");
  ASSERT_EQ(plan.size(), 6u);
  std::string script = "wait 100\n" + Pick("F1", "ANA") + Pick("F3", "BETO") + Click("continue", 150) +
                       Click("continue", 200) + Click("questions", 100);
  for (int i = 0; i < 3; ++i) script += gametest::AnswerOk(plan[i]);
  // BETO's turn: he leaves; the records and his answers are closed.
  script += "wait 100\n" + Click("continue", 200) + Click("exit", 60) + Key("S", 100) + Key("Esc", 100) +
            Key("Esc", 100) + Click("continue", 200) + Click("questions", 100);
  for (int i = 3; i < 6; ++i) script += gametest::AnswerOk(plan[i]);
  script += "wait 100\n" + Click("continue", 200) + "wait 60\n";
  EXPECT_FALSE(Play(script, 21, config));
  const std::vector<std::string> figures = Figures();
  std::vector<std::string> turns;
  for (const std::string& s : figures)
    if (s.rfind("Turno de ", 0) == 0) turns.push_back(s.substr(0, s.find(',')));
  EXPECT_EQ(turns, (std::vector<std::string>{"Turno de ANA", "Turno de BETO", "Turno de ANA", "Turno de ANA"}))
      << Joined(Said());
  ASSERT_FALSE(figures.empty());
  EXPECT_NE(figures.back().find("Respuestas correctas: 3. Fallos: 3 de 9."), std::string::npos) << figures.back();
}

}  // namespace
