// The country list of a game and the participants' start.
#include <gtest/gtest.h>

#include "data/state.h"
#include "game/country_list.h"
#include "game/state.h"
#include "tests/game/support/scratch.h"

namespace {

// Checks which countries the continent flags 11 to 15 put in a game's list and what a game start
// gives its participants. The fixture and Continents fill the shared data state first, because
// CountryListFor and StartGame work from it; the game's side is then read from the shared game
// state. List positions count from 1 and are not country numbers, so the fixture names each
// country after its number to make a mix-up show.
class GameStart : public gametest::ScratchTest {
 protected:
  void SetUp() override {
    ScratchTest::SetUp();
    data::State& d = data::state();
    for (int k = 1; k <= data::kCountries; ++k) d.countryNames[k] = "PAIS" + std::to_string(k);
    d.config.moneyAtStart = 30000;
    d.config.jokersAtStart = 3;
    d.config.failureLimit = 5;
  }
  static void Continents(std::initializer_list<int> flags) {
    // The configuration is shared and one test may call this repeatedly, so flags from the
    // previous call must go first.
    for (int f = 11; f <= 15; ++f) data::state().config.flags[f] = 0;
    for (int f : flags) data::state().config.flags[f] = 1;
  }
};

TEST_F(GameStart, ListHoldsTheEnabledContinentsInCountryOrder) {
  struct Case {
    std::initializer_list<int> flags;
    int length;
  };
  // The lengths add up: 46 for flag 11, 83 for 12 and 14, 15 for 15, which leaves 42 of the 186
  // for flag 13.
  const Case cases[] = {{{11, 12, 13, 14, 15}, 186}, {{15}, 15}, {{11}, 46}, {{12, 14}, 83}, {{}, 0}};
  for (const Case& k : cases) {
    Continents(k.flags);
    const auto list = game::CountryListFor(data::state().config);
    ASSERT_EQ(static_cast<int>(list.size()), k.length);
    for (size_t i = 0; i < list.size(); ++i) {
      EXPECT_NE(list[i], 87);
      EXPECT_TRUE(data::CountryAdmitted(data::state().config, list[i]));
      if (i > 0) {
        // Strictly rising numbers also rule out duplicates.
        EXPECT_LT(list[i - 1], list[i]);
      }
    }
  }
}

// The game names its list by position; the table of names by country
// number never changes.
TEST_F(GameStart, NamesFollowTheListAndTheCountryTableStays) {
  Continents({15});
  data::state().config.origin = 3;
  game::StartGame(2);
  const game::State& g = game::state();
  ASSERT_EQ(g.listLength, 15);
  for (int i = 1; i <= 15; ++i) {
    const game::ListPosition pos{i};
    EXPECT_EQ(game::ListName(pos), "PAIS" + std::to_string(game::CountryNumber(pos)));
  }
  // Positions 0 and 16 lie just outside the 15 entries; both must give an empty name, not a
  // neighbour's.
  for (int i : {0, 16, data::kCountries}) EXPECT_TRUE(game::ListName(game::ListPosition{i}).empty()) << i;
  EXPECT_EQ(game::CountryNumber(game::ListPosition{16}), 0);
  EXPECT_EQ(game::CountryNumber(game::ListPosition{0}), 0);

  for (int p = 1; p <= 2; ++p) {
    const game::Participant& r = g.participants[p];
    EXPECT_EQ(r.currentCountry.value, 3);  // a list position, not a country number
    EXPECT_EQ(r.destination.value, 3);
    EXPECT_EQ(r.money, 30000);
    EXPECT_EQ(r.jokers, 3);
    EXPECT_EQ(r.route[0].value, 3);
    EXPECT_EQ(r.route[1].value, 3);
    EXPECT_EQ(r.route[2].value, 0);
    EXPECT_TRUE(game::Active(p));
  }
  EXPECT_FALSE(game::Active(3));
  // Participants 3 and 4 are not playing, yet their visited marks are reset to the origin too.
  for (int p = 1; p <= 4; ++p) {
    int visited = 0;
    // Sums past the list's 15 entries, so a stray mark beyond its end would count.
    for (int i = 1; i <= data::kCountries; ++i) visited += g.participants[p].visited[game::ListPosition{i}];
    EXPECT_EQ(visited, 1);
    EXPECT_TRUE(g.participants[p].visited[game::ListPosition{3}]);
  }

  for (int k = 1; k <= data::kCountries; ++k) EXPECT_EQ(data::state().countryNames[k], "PAIS" + std::to_string(k));
}

TEST_F(GameStart, ASecondGameStartsAfresh) {
  Continents({11, 12, 13, 14, 15});
  game::StartGame(1);
  game::Participant& r = game::state().participants[1];
  // Reaches the fixture's failure limit of 5, which makes the participant inactive.
  r.failures = 5;
  r.visited[game::ListPosition{40}] = 1;
  r.categoryDone[2] = 1;
  EXPECT_FALSE(game::Active(1));

  Continents({13});
  game::StartGame(1);
  EXPECT_EQ(game::state().listLength, 42);
  EXPECT_TRUE(game::Active(1));
  // Position 40 still exists in the new list of 42, so its mark must really have been cleared.
  EXPECT_FALSE(r.visited[game::ListPosition{40}]);
  EXPECT_FALSE(r.categoryDone[2]);
  const game::ListPosition first{1};
  EXPECT_EQ(game::ListName(first), "PAIS" + std::to_string(game::CountryNumber(first)));
  // Position 43 had a name in the first game's longer list.
  EXPECT_TRUE(game::ListName(game::ListPosition{43}).empty());
}

TEST_F(GameStart, NobodyIsActiveWithoutContinentsOrFailures) {
  Continents({});
  game::StartGame(1);
  EXPECT_FALSE(game::Active(1));
  Continents({14});
  // With a limit of 0, even zero failures reach it, although the list now has countries.
  data::state().config.failureLimit = 0;
  game::StartGame(1);
  EXPECT_FALSE(game::Active(1));
}

}  // namespace
