// The world map as the place to pick a country, as a player uses it: clicks
// on the world map and in its insets, the keyboard's cursor, Esc; what it
// shows (goldens) and that it puts the screen back.
#include "travel/country_picker.h"

#include <gtest/gtest.h>

#include "data/country_map.h"
#include "data/state.h"
#include "platform/files/cp850.h"
#include "platform/state.h"
#include "tests/travel/support/travel_fixture.h"
#include "travel/country_hit.h"

namespace {

namespace fs = std::filesystem;
using travel_test::TravelTest;

constexpr int kBrasil = 24, kEspana = 85, kJamaica = 93, kKenia = 96;

std::string Click(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y) + "\nwait 3\n"; }
std::string Key(const std::string& k, int times = 1) {
  std::string s;
  for (int i = 0; i < times; ++i) s += "key " + k + "\n";
  return s;
}

travel::PickRequest Kenia() {
  return {{platform::Utf8ToCp850("¿Dónde está Kenia? Haz clic en el mapa.")}, 0, true};
}

void LoadMap() {
  travel_test::LoadWorld();
  data::LoadCountryMap();
  platform::state().pointerLevel = 0;
}

// The pixel of inset i that a child would press for country k: the one of
// its own whose neighbours are most its own too.
bool InsetTarget(const data::MapInset& i, int k, int& sx, int& sy) {
  const data::CountryRaster& r = i.countries;
  int best = -1;
  for (int y = 0; y < r.height; ++y)
    for (int x = 0; x < r.width; ++x) {
      if (r.At(x, y) != k) continue;
      int own = 0;
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) own += r.At(x + dx, y + dy) == k;
      if (own > best) best = own, sx = x, sy = y;
    }
  int ox = 0, oy = 0;
  travel::InsetOrigin(i, ox, oy);
  sx += ox, sy += oy;
  return best >= 0;
}

// One session: every country of the game pressed in turn where a child
// sees it, each a pick of its own.
TEST_F(TravelTest, EveryCountryIsPickedByAClickOnTheMapOrInItsInset) {
  LoadMap();
  const data::State& d = data::state();
  std::string script = "wait 5\n";
  std::vector<int> asked;
  for (int k = 1; k <= data::kCountries; ++k) {
    if (k == 87) continue;
    const int x = d.mapPositions[k][1], y = d.mapPositions[k][2];
    script += Click(x, y);
    const int inset = travel::InsetAt(d.countryMap, x, y - data::kMapTop);
    if (inset >= 0) {
      int sx = 0, sy = 0;
      ASSERT_TRUE(InsetTarget(d.countryMap.insets[static_cast<size_t>(inset)], k, sx, sy)) << d.countryNames[k];
      script += Click(sx, sy);
    }
    asked.push_back(k);
  }
  travel_test::StartReplay(dir_, script);
  LoadMap();
  for (int k : asked) EXPECT_EQ(travel::PickCountry(Kenia()), k) << d.countryNames[k];
}

TEST_F(TravelTest, ThePickerAndAnInsetAsTheyLookAndTheScreenPutBack) {
  const fs::path picker = dir_ / "picker.png", inset = dir_ / "inset.png";
  LoadMap();
  const data::State& d = data::state();
  // Jamaica is in the Caribbean's frame: the first press opens the inset,
  // Esc closes it, a press on Brazil picks it.
  travel_test::StartReplay(dir_, "wait 3\nshot " + picker.string() + "\n" +
                                     Click(d.mapPositions[kJamaica][1], d.mapPositions[kJamaica][2]) + "shot " +
                                     inset.string() + "\n" + Key("Esc") + "wait 3\n" +
                                     Click(d.mapPositions[kBrasil][1], d.mapPositions[kBrasil][2]));
  LoadMap();
  const std::vector<uint8_t> before(platform::state().frame.begin(), platform::state().frame.end());
  EXPECT_EQ(travel::PickCountry(Kenia()), kBrasil);
  const std::vector<uint8_t> after(platform::state().frame.begin(), platform::state().frame.end());
  travel_test::ExpectGolden("picker", travel_test::ReadShot(picker));
  travel_test::ExpectGolden("picker_inset", travel_test::ReadShot(inset));
  EXPECT_TRUE(after == before) << "the screen is not put back";
}

TEST_F(TravelTest, ATapTheKeyboardsCursorAndEsc) {
  LoadMap();
  const data::State& d = data::state();
  // A finger's tap on Brazil picks it as a click does. Kenia lies in the
  // frame of Central Africa: Enter opens the inset with
  // the cursor on Kenia, and Enter again picks it. Two steps west of
  // Brazil's capital is still Brazil. In Spain, Esc closes Europe's inset
  // again, and the second time Enter picks Spain there. Esc leaves.
  travel_test::StartReplay(dir_, "wait 3\ntap " + std::to_string(d.mapPositions[kBrasil][1]) + " " +
                                     std::to_string(d.mapPositions[kBrasil][2]) + "\nwait 3\n" + Key("Enter", 2) + "wait 3\n" + Key("Left") + Key("Enter") + "wait 3\n" +
                                     Key("Enter") + Key("Esc") + Key("Enter", 2) + "wait 3\n" + Key("Esc") + "wait 3\n");
  LoadMap();
  travel::PickRequest r = Kenia();
  EXPECT_EQ(travel::PickCountry(r), kBrasil);
  r.cursorCountry = kKenia;
  EXPECT_EQ(travel::PickCountry(r), kKenia);
  r.cursorCountry = kBrasil;
  EXPECT_EQ(travel::PickCountry(r), kBrasil);
  r.cursorCountry = kEspana;
  EXPECT_EQ(travel::PickCountry(r), kEspana);
  EXPECT_EQ(travel::PickCountry(r), -1);
}

}  // namespace
