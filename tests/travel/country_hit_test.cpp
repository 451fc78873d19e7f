// The press on the map: which country it counts for, on small rasters whose
// every pixel is known and on the shipped PAISES.MAP, where every country
// of the game must offer a target a child can press without guessing.
#include "travel/country_hit.h"

#include <gtest/gtest.h>

#include "data/country_index.h"
#include "data/state.h"
#include "tests/common/program.h"

namespace {

using data::CountryRaster;

CountryRaster Raster(const std::vector<std::string>& rows) {
  CountryRaster r{static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), {}};
  for (const std::string& row : rows)
    for (char c : row) r.ids.push_back(c == '.' ? 0 : static_cast<uint8_t>(c - '0'));
  data::CountPixels(r);
  return r;
}

TEST(CountryHit, NearestWithinTheToleranceFewerPixelsOnATie) {
  // Country 1 of nine pixels, 2 of one, 3 of two.
  const CountryRaster r = Raster({
      "111.........",
      "111.....2...",
      "111.........",
      "............",
      "3.........3.",
  });
  struct Case {
    int x, y;
    bool wraps;
    int country;
    const char* why;
  } cases[] = {
      {1, 1, false, 1, "on its own pixels"},
      {4, 1, false, 1, "2 from 1, 4 from 2"},
      {6, 1, false, 2, "2 from 2, 4 from 1"},
      {5, 1, false, 2, "3 from both 1 and 2, at the edge of the tolerance: the one with fewer pixels"},
      {0, 3, false, 3, "1 from both 1 and 3: the one with fewer pixels"},
      {8, 3, false, 2, "2 from 2, about 2.2 from 3"},
      {9, 3, false, 3, "about 1.4 from 3, about 2.2 from 2"},
      {5, 4, false, 0, "more than 3 from every country: the sea"},
      {11, 0, false, 0, "an inset's edge is its end"},
      {11, 0, true, 1, "the world's east edge meets its west edge"},
      {-1, 2, false, 0, "outside an inset"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(travel::CountryAt(r, c.x, c.y, c.wraps), c.country) << "(" << c.x << "," << c.y << "): " << c.why;
}

// Every country: where its capital lies (the world map, or the inset whose
// frame holds it), the pixels there that count for it. A child presses on
// what it sees, so at least a three-by-three target must count for it,
// and its capital itself must.
TEST(CountryHit, EveryCountryHasATargetOnTheMapOrItsInset) {
  tests::StartProgram({.headless = false, .user = tests::ScratchDir()});
  data::LoadCountryIndex();
  data::LoadCountryMap();
  const data::State& d = data::state();
  const data::CountryMap& map = d.countryMap;
  ASSERT_EQ(map.insets.size(), 8u);
  constexpr int kLeast = 9;
  // What a press on each pixel counts for (on the world map, -1 in a frame).
  std::vector<int> world;
  for (int y = 0; y < map.world.height; ++y)
    for (int x = 0; x < map.world.width; ++x)
      world.push_back(travel::InsetAt(map, x, y) < 0 ? travel::CountryAt(map.world, x, y, true) : -1);
  std::vector<std::vector<int>> insets;
  for (const data::MapInset& i : map.insets) {
    insets.emplace_back();
    for (int y = 0; y < i.countries.height; ++y)
      for (int x = 0; x < i.countries.width; ++x) insets.back().push_back(travel::CountryAt(i.countries, x, y, false));
  }
  std::string missing;
  for (int k = 1; k <= data::kCountries; ++k) {
    if (k == 87) continue;  // never played
    const int cx = d.mapPositions[k][1], cy = d.mapPositions[k][2] - data::kMapTop;
    const int inset = travel::InsetAt(map, cx, cy);
    int target = 0;
    if (inset < 0) {
      EXPECT_EQ(travel::CountryAt(map.world, cx, cy, true), k) << d.countryNames[k] << " at its capital";
      for (size_t i = 0; i < world.size(); ++i) target += world[i] == k;
    } else {
      for (int c : insets[static_cast<size_t>(inset)]) target += c == k;
    }
    if (target < kLeast)
      missing += std::to_string(k) + " " + d.countryNames[k] + " (" + std::to_string(target) + " pixels" +
                 (inset < 0 ? "" : " in inset " + std::to_string(inset + 1)) + ")\n";
  }
  EXPECT_EQ(missing, "") << "countries without a target of " << kLeast << " pixels";
  tests::EndProgram();
}

}  // namespace
