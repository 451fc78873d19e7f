// Games played with a country set instead of the continents: the list, the
// origin and the travel panel hold only the set's countries, the turn
// screen names the set, and a set too small for a journey is refused.
#include <gtest/gtest.h>

#include <ctime>
#include <vector>

#include "data/country_sets.h"
#include "data/settings.h"
#include "game/report_file.h"
#include "game/state.h"
#include "game/turn_screen.h"
#include "tests/common/script.h"
#include "tests/game/support/replay.h"

namespace {

using data::CountrySet;
using data::Setting;
using gametest::PlainConfig;
using gametest::ReplayTest;
using tests::Click;
using tests::Key;

std::string OneParticipant() {
  return "wait 100\n" + Key("F1", 20) + "text ANA\n" + Key("Enter", 30) + Click("continue", 150) +
         Click("continue", 200);
}

std::vector<int> GameList() {
  std::vector<int> list;
  for (int i = 1; i <= game::state().listLength; ++i) list.push_back(game::CountryNumber(game::ListPosition{i}));
  return list;
}

TEST_F(ReplayTest, ASetIsTheGamesCountryListWhateverTheContinents) {
  data::Config config = PlainConfig();
  // Only Oceania among the continents: the set decides, not they.
  for (int flag = 11; flag <= 14; ++flag) config.flags[flag] = 0;
  config.origin = 3;
  beforeGame = [] { data::SetSetting(Setting::kCountrySet, static_cast<int>(CountrySet::kEuropeanUnion)); };
  const std::span<const int> eu = data::NamedSetMembers(CountrySet::kEuropeanUnion);
  const auto plan = gametest::PlanQuestions(1, config, eu[2], "r");
  ASSERT_EQ(plan.size(), 1u);
  std::string script = OneParticipant() + "shot set_turn.png\n" + Click("questions", 100) + gametest::AnswerOk(plan[0]) +
                       Key("Esc", 60);
  // The panel's list scrolled to its end: the set's last country.
  script += "wait 60\n" + Click("travel", 100) + Key("End", 30) + "shot set_travel.png\n" + Key("Esc", 60);
  script += Click("exit", 60) + Key("S", 100) + Key("Esc", 100) + Key("Esc", 100) + Key("Enter", 100);
  EXPECT_TRUE(Play(script, 1, config));
  EXPECT_EQ(GameList(), std::vector<int>(eu.begin(), eu.end()));
  // The origin is the third country of the set's list.
  EXPECT_EQ(game::CountryNumber(game::state().participants[1].route[0]), eu[2]);
  EXPECT_EQ(game::TurnInfoLine(), "Uni\xa2n Europea");
  // The report names the set, not the continents (UTF-8).
  const game::Report report = game::MakeReport(game::state().participants[1], std::tm{});
  EXPECT_NE(report.text.find("\nPa\xc3\xadses: Uni\xc3\xb3n Europea\n"), std::string::npos) << report.text;
  EXPECT_NE(report.csv.find(",Uni\xc3\xb3n Europea,"), std::string::npos) << report.csv;
  ExpectGolden("set_turn");
  ExpectGolden("set_travel");
}

TEST_F(ReplayTest, ASetOfFewerThanFourCountriesIsRefusedWithTheReason) {
  struct Case {
    const char* what;
    std::string list;  // mi_lista as a hand-edited file may hold it
    int length;        // the game's list, 0 when refused
  } cases[] = {
      {"three countries", "85 116 10", 0},
      {"four, one of them 87, with a repeat and junk", "85, 116;10 87 10 x 999 0", 0},
      {"four", "85 116 10 36", 4},
      {"empty", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    beforeGame = [&] {
      data::SetSetting(Setting::kCountrySet, static_cast<int>(CountrySet::kMyList));
      data::SetSettingText(Setting::kMyList, c.list);
    };
    const std::string play = c.length ? OneParticipant() + Click("exit", 60) + Key("S", 100) + Key("Esc", 100) +
                                            Key("Esc", 100) + Key("Enter", 100)
                                      : "wait 30\nshot set_too_small.png\n" + Key("Esc", 60);
    EXPECT_TRUE(Play(play, 1, PlainConfig()));
    EXPECT_EQ(game::state().participantCount, c.length ? 1 : 0);
    if (c.length) EXPECT_EQ(game::state().listLength, c.length);
  }
  ExpectGolden("set_too_small");
}

// The line under the country's name: the set, the class code, or both in
// the box's 28 characters, whichever set and whatever the code.
TEST(TurnInfoLine, NamesTheSetAndTheClassInTheBox) {
  struct Case {
    CountrySet set;
    int code;
    const char* line;
  } cases[] = {
      {CountrySet::kContinents, 0, ""},
      {CountrySet::kContinents, 42, "Clase 42"},
      {CountrySet::kLatinAmerica, 0, "Am\x82rica Latina y el Caribe"},
      {CountrySet::kLatinAmerica, 999999, "Am\x82rica Latina, clase 999999"},
      {CountrySet::kMyList, 7, "Mi lista, clase 7"},
  };
  for (const Case& c : cases) {
    data::SetSetting(Setting::kCountrySet, static_cast<int>(c.set));
    data::SetSetting(Setting::kClassCode, c.code);
    EXPECT_EQ(game::TurnInfoLine(), c.line);
  }
  for (int s = 1; s < data::kCountrySetCount; ++s) {
    data::SetSetting(Setting::kCountrySet, s);
    data::SetSetting(Setting::kClassCode, 999999);
    EXPECT_LE(game::TurnInfoLine().size(), 28u) << game::TurnInfoLine();
  }
  data::ResetState();
}

}  // namespace
