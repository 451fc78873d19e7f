// The country sets in the data layer: the teacher's list read from a
// hand-edited AJUSTES.TXT, and which countries a game admits with a set
// chosen and without one.
#include "data/country_sets.h"

#include <gtest/gtest.h>

#include "data/settings_file.h"
#include "data/state.h"

namespace {

using data::CountrySet;
using data::Setting;

class CountrySets : public ::testing::Test {
 protected:
  void SetUp() override { data::ResetState(); }
  void TearDown() override { data::ResetState(); }
};

TEST_F(CountrySets, MiListaIsReadWhateverAHandLeftInIt) {
  struct Case {
    const char* text;
    std::vector<int> list;
  } cases[] = {
      {"", {}},
      {"85 116 10", {10, 85, 116}},
      {"85,116;10\t36", {10, 36, 85, 116}},
      {"10 10 85 10", {10, 85}},           // repeats once
      {"0 87 188 999999999999 85", {85}},  // none, no continent, past the end, huge
      {"-5 +7 x12y", {5, 7, 12}},          // signs and letters are separators
      {"186 187 1", {1, 186, 187}},        // both ends
      {"españa 85", {85}},                 // a word in code page 850
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(data::ParseCountryList(c.text), c.list);
  }
  // Written back in order, one blank apart.
  const std::vector<int> messy{116, 10, 87, 85, 10};
  EXPECT_EQ(data::CountryListText(messy), "10 85 116");
}

TEST_F(CountrySets, TheWholeListFitsTheSettingAndComesBack) {
  std::vector<int> all;
  for (int k = 1; k <= data::kCountries; ++k) all.push_back(k);
  data::SetMyList(all);
  EXPECT_EQ(data::MyList().size(), 186u) << "all but number 87";
  const data::Settings back = data::ParseSettings("AJUSTES.TXT", data::SettingsText(data::state().settings));
  EXPECT_EQ(back.texts[static_cast<size_t>(Setting::kMyList)], data::SettingText(Setting::kMyList));
  // Every number written by hand, ", " between them, still fits.
  std::string byHand;
  for (int k = 1; k <= data::kCountries; ++k) byHand += std::to_string(k) + ", ";
  const data::Settings wide =
      data::ParseSettings("AJUSTES.TXT", "TROTAMAPA AJUSTES 1\r\nmi_lista = " + byHand + "\r\n");
  EXPECT_EQ(data::ParseCountryList(wide.texts[static_cast<size_t>(Setting::kMyList)]).size(), 186u);
  // A hand-edited list with junk is no damaged file.
  const data::Settings edited =
      data::ParseSettings("AJUSTES.TXT", "TROTAMAPA AJUSTES 1\r\nconjunto_paises = 5\r\nmi_lista = 85, 116 y 10\r\n");
  data::state().settings = edited;
  EXPECT_EQ(data::ChosenSet(), CountrySet::kMyList);
  EXPECT_EQ(data::MyList(), (std::vector<int>{10, 85, 116}));
}

TEST_F(CountrySets, ASetAdmitsItsCountriesWhateverTheContinents) {
  data::Config c;
  c.flags[15] = 1;  // Oceanía only
  const int spain = 85, australia = 12;
  ASSERT_EQ(data::ContinentOf(spain), 2);
  ASSERT_EQ(data::ContinentOf(australia), 5);
  EXPECT_EQ(data::CountrySetName(), "") << "no set: the continents decide";
  EXPECT_FALSE(data::CountryAdmitted(c, spain));
  EXPECT_TRUE(data::CountryAdmitted(c, australia));

  data::SetSetting(Setting::kCountrySet, static_cast<int>(CountrySet::kSpanishSpeaking));
  EXPECT_EQ(data::CountrySetName(), "Pa\xa1ses de habla hispana");
  EXPECT_TRUE(data::CountryAdmitted(c, spain));
  EXPECT_FALSE(data::CountryAdmitted(c, australia));

  data::SetSetting(Setting::kCountrySet, static_cast<int>(CountrySet::kMyList));
  data::SetSettingText(Setting::kMyList, "87 12");
  EXPECT_TRUE(data::CountryAdmitted(c, australia));
  EXPECT_FALSE(data::CountryAdmitted(c, 87)) << "number 87 has no facts to ask";
  EXPECT_FALSE(data::CountryAdmitted(c, spain));
}

TEST_F(CountrySets, EveryNamedSetMakesAJourney) {
  for (CountrySet s : {CountrySet::kSpanishSpeaking, CountrySet::kEuropeanUnion, CountrySet::kLatinAmerica,
                       CountrySet::kLargest}) {
    SCOPED_TRACE(data::CountrySetName(s));
    const std::span<const int> m = data::NamedSetMembers(s);
    EXPECT_GE(m.size(), static_cast<size_t>(data::kFewestCountries));
    EXPECT_TRUE(std::is_sorted(m.begin(), m.end()));
    for (int k : m) EXPECT_NE(data::ContinentOf(k), 0) << k;
  }
}

}  // namespace
