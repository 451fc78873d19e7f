// The origin list names the same countries, at the same positions, as the
// country list a game starts with.
#include <gtest/gtest.h>

#include "data/state.h"
#include "game/country_list.h"
#include "options/origin_list.h"
#include "options/state.h"

namespace {

TEST(OriginList, FollowsTheAdmittedContinentsLikeTheGame) {
  data::ResetState();
  options::ResetState();
  for (int k = 1; k <= data::kCountries; ++k) data::state().countryNames[k] = "PAIS" + std::to_string(k);
  struct Case {
    std::initializer_list<int> flags;
    int length;
  };
  const Case cases[] = {{{11}, 46}, {{12}, 53}, {{13}, 42}, {{14}, 30}, {{15}, 15}, {{12, 14}, 83}, {{11, 12, 13, 14, 15}, 186}};
  for (const Case& k : cases) {
    data::Config c;
    for (int f : k.flags) c.flags[f] = 1;
    ASSERT_EQ(options::BuildOriginList(c), k.length);
    const std::vector<int> game = game::CountryListFor(c);
    ASSERT_EQ(static_cast<int>(game.size()), k.length);
    for (int p = 1; p <= k.length; ++p)
      EXPECT_EQ(options::OriginName(p), "PAIS" + std::to_string(game[static_cast<size_t>(p - 1)])) << p;
    EXPECT_EQ(options::OriginName(0), "");
    EXPECT_EQ(options::OriginName(k.length + 1), "");
    const auto& s = options::state();
    EXPECT_EQ(s.originMarks.size(), s.originList.size());
    for (uint8_t m : s.originMarks) EXPECT_EQ(m, 0);
  }
}

}  // namespace

namespace {

TEST(OriginList, ASwapOfContinentsIsAChangeOfList) {
  data::ResetState();
  options::ResetState();
  data::Config c;
  c.flags[11] = 1;  // América
  options::BuildOriginList(c);
  EXPECT_TRUE(options::OriginListIsFor(c));
  c.flags[11] = 0;
  c.flags[12] = 1;  // Africa instead: as many continents, another list
  EXPECT_FALSE(options::OriginListIsFor(c));
  c.flags[12] = 0;
  c.flags[11] = 2;  // a hand-written 2 is on, like 1
  EXPECT_TRUE(options::OriginListIsFor(c));
}

}  // namespace
