// The country sets as a teacher chooses them on "Más opciones", and "Mi
// lista" ticked on its own page: what the pages show, what goes into the
// settings in play and AJUSTES.TXT, and the origin list that follows.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/collation.h"
#include "data/country_sets.h"
#include "data/settings.h"
#include "data/settings_file.h"
#include "data/state.h"
#include "options/options_screen.h"
#include "options/origin_list.h"
#include "support/options_fixture.h"
#include "tests/common/files.h"

namespace {

using namespace optionstest;
using data::CountrySet;
using data::Setting;

const std::string kMore = Press(260, 167) + Wait(30);
const std::string kOk = Press("options-ok") + Wait(60);
const std::string kSave = Press("options-save") + Wait(20);
// On "Mi lista": its buttons and the rows (row r, from 0, at y = 25 + 10 r).
const std::string kListOk = Press(270, 187) + Wait(30);
const std::string kListCancel = Press(200, 187) + Wait(30);
std::string Row(int r) { return Press(100, 29 + 10 * r) + Wait(5); }

class CountrySets : public OptionsTest {
 protected:
  bool Run(const std::string& script) {
    WriteConfig(DefaultConfig());
    StartSession(Wait(60) + script);
    return RunUntilScriptEnds([] { options::OptionsScreen(); });
  }
};

TEST_F(CountrySets, ChosenByItsLetterOrAClickAndSavedWithGuardar) {
  struct Way {
    const char* what;
    std::string keys;
    CountrySet set;
  } ways[] = {
      {"the letter of Unión Europea", Key("u"), CountrySet::kEuropeanUnion},
      {"a click on América Latina", Press(170, 144), CountrySet::kLatinAmerica},
      {"a set, then the continents again", Key("m") + Key("n"), CountrySet::kContinents},
  };
  for (const Way& w : ways) {
    SCOPED_TRACE(w.what);
    TearDown();
    SetUp();
    ASSERT_TRUE(Run(kMore + w.keys + kSave + kOk + kOk));
    EXPECT_EQ(data::ChosenSet(), w.set);
    EXPECT_NE(ReadUser("AJUSTES.TXT").find("conjunto_paises = " + std::to_string(static_cast<int>(w.set)) + "\r\n"),
              std::string::npos);
  }
}

// After a tap each set's button answers a finger in 17 rows (24 CSS pixels
// upright on a phone), its rows meeting the next one's and no further; a
// tap between the columns or under the last row chooses nothing.
TEST_F(CountrySets, AFingerChoosesASetAnywhereInItsRow) {
  struct Tap {
    int x, y;
    CountrySet set;
  } taps[] = {
      {147, 136, CountrySet::kLatinAmerica},
      {313, 152, CountrySet::kLatinAmerica},
      {200, 135, CountrySet::kSpanishSpeaking},
      {147, 153, CountrySet::kLargest},
      {9, 169, CountrySet::kMyList},
      {9, 119, CountrySet::kContinents},
      {146, 144, CountrySet::kContinents},
      {9, 170, CountrySet::kContinents},
  };
  for (const Tap& t : taps) {
    SCOPED_TRACE(std::to_string(t.x) + "," + std::to_string(t.y));
    TearDown();
    SetUp();
    // Unión Europea first, by its letter, so that a tap choosing nothing shows.
    const CountrySet expected = t.set == CountrySet::kContinents && t.y != 119 ? CountrySet::kEuropeanUnion : t.set;
    ASSERT_TRUE(Run(kMore + Key("u") + "tap " + std::to_string(t.x) + " " + std::to_string(t.y) + "\n" + Wait(20) + kOk + kOk));
    EXPECT_EQ(data::ChosenSet(), expected);
  }
}

TEST_F(CountrySets, TheOriginListFollowsTheSet) {
  ASSERT_TRUE(Run(kMore + Key("h") + kOk + Wait(60) + Shot("options.png") + kOk));
  EXPECT_EQ(options::OriginListLength(), 21);
  EXPECT_EQ(options::OriginName(1), data::state().countryNames[10]) << "the first by number: Argentina";
  ExpectGolden(ShotPath("options.png"), "options_spanish.png");
}

TEST_F(CountrySets, MiListaTickedByKeysClicksAndTheWheel) {
  // The keys: the first row, the second; a letter jumps to Samoa; Space
  // ticks. The pointer: a click on a row ticks it, another takes it off;
  // the wheel scrolls before the click.
  const std::string keys = Key("Space") + Key("Down") + Key("Enter") + Key("s") + Key("Space");
  const std::string pointer = Row(3) + Row(4) + Row(4) + Move(100, 60) + "wheel -2\n" + Row(0);
  ASSERT_TRUE(Run(kMore + Key("e") + Wait(30) + keys + pointer + Shot("list.png") + kListOk +
                  Shot("back.png") + kSave + kOk + kOk));
  ExpectGolden(ShotPath("list.png"), "my_list.png");
  ExpectGolden(ShotPath("back.png"), "more_options_my_list.png");
  EXPECT_EQ(data::ChosenSet(), CountrySet::kMyList) << "Aceptar on the list chooses it";
  const std::vector<int> list = data::MyList();
  EXPECT_EQ(list.size(), 5u);
  EXPECT_NE(ReadUser("AJUSTES.TXT").find("mi_lista = " + data::CountryListText(list) + "\r\n"), std::string::npos);
}

TEST_F(CountrySets, MiListaCancelledOrDraggedChangesNothing) {
  // A press dragged up the rows scrolls them and ticks nothing; Cancelar
  // and Esc leave the list and the set as they were.
  const std::string drag = Down(100, 160) + Move(100, 120) + Move(100, 40) + Up() + Wait(5);
  for (const std::string& leave : {kListCancel, Key("Esc") + Wait(30)}) {
    TearDown();
    SetUp();
    ASSERT_TRUE(Run(kMore + Key("e") + Wait(30) + drag + Shot("dragged.png") + Key("Space") + leave + kOk + kOk));
    EXPECT_TRUE(data::MyList().empty());
    EXPECT_EQ(data::ChosenSet(), CountrySet::kContinents);
  }
  ExpectGolden(ShotPath("dragged.png"), "my_list_dragged.png");
}

// The countries of "Mi lista" as its rows show them, in Spanish order.
std::vector<int> RowsInOrder() {
  const auto& names = data::state().countryNames;
  std::vector<std::string> list(1);
  std::vector<int> numbers(1);
  for (int k = 1; k <= data::kCountries; ++k)
    if (k != 87) list.push_back(names[static_cast<size_t>(k)]), numbers.push_back(k);
  std::vector<int> rows;
  for (int i : data::SpanishOrder(list, static_cast<int>(list.size()) - 1))
    if (i > 0) rows.push_back(numbers[static_cast<size_t>(i)]);
  return rows;
}

TEST_F(CountrySets, MiListaScrollsByTheTrackTheWheelTheKeysAndADrag) {
  // Each way of scrolling, then the top row clicked (or, for the keys, the
  // cursor's row ticked): the country ticked tells how far the rows went.
  struct Way {
    const char* what;
    std::string scroll;
    int row;  // of the list in order, 0-based; -1 for the last
  } ways[] = {
      {"nothing", Row(0), 0},
      {"the track under the thumb pages", Press(314, 150) + Wait(5) + Row(0), 15},
      {"the wheel, three rows a notch", Move(100, 60) + "wheel -1\n" + Row(0), 3},
      {"End and the space bar", Key("End") + Key("Space"), -1},
      {"Page Down, Page Up, Down", Key("PgDn") + Key("PgUp") + Key("Down") + Key("Space"), 1},
      {"a drag of three rows up", Down(100, 100) + Move(100, 85) + Move(100, 70) + Up() + Wait(5) + Row(0), 3},
  };
  for (const Way& w : ways) {
    SCOPED_TRACE(w.what);
    TearDown();
    SetUp();
    ASSERT_TRUE(Run(kMore + Key("e") + Wait(30) + w.scroll + kListOk + kOk + kOk));
    const std::vector<int> rows = RowsInOrder();
    ASSERT_EQ(rows.size(), 186u);
    const int want = w.row < 0 ? rows.back() : rows[static_cast<size_t>(w.row)];
    EXPECT_EQ(data::MyList(), std::vector<int>{want});
  }
}

// Opened by a tap on "Elegir países" the list has eight rows a finger's
// height (18 pixels, from y 23): a tap on a row's first or last pixel
// ticks that row, one under the last row ticks nothing.
TEST_F(CountrySets, MiListaOpenedByATapHasRowsForAFinger) {
  std::string taps;
  for (int y : {23, 58, 59, 166, 167}) taps += "tap 100 " + std::to_string(y) + "\n" + Wait(5);
  ASSERT_TRUE(Run(kMore + "tap 50 187\n" + Wait(30) + taps + Shot("list.png") + kListOk + kOk + kOk));
  ExpectGolden(ShotPath("list.png"), "my_list_touch.png");
  const std::vector<int> rows = RowsInOrder();
  std::vector<int> want = {rows[0], rows[1], rows[2], rows[7]};
  std::sort(want.begin(), want.end());
  EXPECT_EQ(data::MyList(), want);
  EXPECT_EQ(data::ChosenSet(), CountrySet::kMyList);
}

}  // namespace
