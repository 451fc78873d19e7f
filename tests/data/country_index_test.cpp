/*
 * Checks the country index, a text file of five comma-separated fields per country: name, two
 * coordinates, and the map position x and y. Sample gives a full index that sits on the limits and
 * is written and read back; Line and Lines build raw text for input the writer would not produce.
 * Tests that load into the shared state call LoadCountryIndex, which takes no path and finds
 * PAISES.NDX in the scratch directory.
 */
#include "data/country_index.h"

#include <gtest/gtest.h>

#include "data/text_file.h"
#include "tests/data/support/files.h"

namespace {

using testdata::FatalMessage;

class CountryIndexFile : public testdata::FilesTest {
 protected:
  static data::CountryIndex Sample() {
    data::CountryIndex index;
    // k % 139 runs from 0 to 138, so y stays within the allowed 61..199: country 138 gets 199 and
    // country 139 gets 61 again.
    for (int k = 1; k <= data::kCountries; ++k)
      index[k] = {"Pa\xA1s " + std::to_string(k), "33N", "65E", k, 61 + k % 139};
    index[1].name =
        "Rep\xA3"
        "blica Centroafric.";        // 22 characters: the limit
    index[2].name = "Guinea, Rep.";  // needs its quotes
    index[3].coordinate1 =
        "12\xF8"
        "30'N";  // 7
    index[3].coordinate2 =
        "120\xF8"
        "30'E";  // 8
    // The far corner of the allowed map positions; country 5 takes the opposite one.
    index[4].x = 319, index[4].y = 199;
    index[5].x = 0, index[5].y = 61;
    return index;
  }
  // One NDX line of list input.
  static std::string Line(const std::string& name, const std::string& c1 = "1N", const std::string& c2 = "2E",
                          const std::string& x = "10", const std::string& y = "100") {
    // x and y are passed as text and left unquoted, so a case can put a word such as diez where a
    // number belongs.
    return "\"" + name + "\",\"" + c1 + "\",\"" + c2 + "\"," + x + "," + y + "\r\n";
  }
  static std::string Lines(int n) {
    std::string s;
    for (int k = 1; k <= n; ++k) s += Line("P" + std::to_string(k));
    return s;
  }
};

TEST_F(CountryIndexFile, RoundTripIntoTheCountryTables) {
  data::WriteCountryIndex(Path("PAISES.NDX"), Sample());
  data::CountryIndex back = data::ReadCountryIndex(Path("PAISES.NDX"));
  for (int k = 1; k <= data::kCountries; ++k) {
    EXPECT_EQ(back[k].name, Sample()[k].name);
    EXPECT_EQ(back[k].coordinate1, Sample()[k].coordinate1);
    EXPECT_EQ(back[k].coordinate2, Sample()[k].coordinate2);
    EXPECT_EQ(back[k].x, Sample()[k].x);
    EXPECT_EQ(back[k].y, Sample()[k].y);
  }
  // The same file now goes into the state's tables. Their rows count from 1, with row 0 left
  // empty, and so do their columns: [4][1] is x and [4][2] is y of country 4.
  data::LoadCountryIndex();
  const data::State& s = data::state();
  EXPECT_EQ(s.countryNames[2], "Guinea, Rep.");
  EXPECT_EQ(s.coordinateTexts[3][2],
            "120\xF8"
            "30'E");
  EXPECT_EQ(s.mapPositions[4][1], 319);
  EXPECT_EQ(s.mapPositions[4][2], 199);
  EXPECT_EQ(s.countryNames[0], "");
}

TEST_F(CountryIndexFile, HandWrittenListInput) {
  // Unquoted fields, blanks and line ends anywhere list input allows.
  std::string s = "  Afganist\xA0n , 33N,65E\r\n 220 , 100\r\n";
  for (int k = 2; k <= data::kCountries; ++k) s += "P,1N,2E,5,70\n";
  Write("PAISES.NDX", s);
  data::CountryIndex index = data::ReadCountryIndex(Path("PAISES.NDX"));
  EXPECT_EQ(index[1].name, "Afganist\xA0n");
  EXPECT_EQ(index[1].x, 220);
  EXPECT_EQ(index[187].y, 70);
}

TEST_F(CountryIndexFile, ErrorMatrix) {
  std::string good = Lines(11);
  // Lines(187) begins with the text of Lines(12), so cutting that length off leaves records 13 to
  // 187. A line set between good and rest is therefore record 12, the number the messages name.
  std::string rest = Lines(187).substr(Lines(12).size());
  // The last two cases state their lengths, 8 and 7 bytes, because their text begins with a zero
  // byte, where a plain conversion to a string would stop. In the final one 7 is accepted as x and
  // the file ends before y.
  struct Case {
    std::string bytes;
    std::string message;
  } cases[] = {
      {"", "Input past end of file: PAISES.NDX"},
      {Lines(186), "Input past end of file: PAISES.NDX"},
      {Lines(186) + "\"Ultimo\",\"1N\"", "Input past end of file: PAISES.NDX"},  // cut mid-record
      {good + Line(std::string(23, 'A')) + rest,
       "Illegal function call: PAISES.NDX record 12 name longer than 22 characters"},
      {good + Line("P", "12345678") + rest,
       "Illegal function call: PAISES.NDX record 12 first coordinate longer than 7 characters"},
      {good + Line("P", "1N", "123456789") + rest,
       "Illegal function call: PAISES.NDX record 12 second coordinate longer than 8 characters"},
      {good + Line("P", "1N", "2E", "320") + rest,
       "Illegal function call: PAISES.NDX record 12 map x 320 outside 0..319"},
      {good + Line("P", "1N", "2E", "-1") + rest,
       "Illegal function call: PAISES.NDX record 12 map x -1 outside 0..319"},
      {good + Line("P", "1N", "2E", "10", "60") + rest,
       "Illegal function call: PAISES.NDX record 12 map y 60 outside 61..199"},
      {good + Line("P", "1N", "2E", "10", "200") + rest,
       "Illegal function call: PAISES.NDX record 12 map y 200 outside 61..199"},
      {good + Line("P", "1N", "2E", "diez") + rest,
       "Illegal function call: PAISES.NDX record 12 map x is not a number"},
      {std::string("\x00\xFF\x1A,,,\x80\x90", 8), "Illegal function call: PAISES.NDX record 1 map x is not a number"},
      {std::string("\x00\xFF\x1A,,,7", 7), "Input past end of file: PAISES.NDX"},
  };
  for (const Case& c : cases) {
    Write("PAISES.NDX", c.bytes);
    // The whole message is compared, so the file name, record number and limit in it are checked
    // too.
    EXPECT_EQ(FatalMessage([&] { data::LoadCountryIndex(); }), c.message) << c.bytes.substr(0, 40);
  }
  std::filesystem::remove(Path("PAISES.NDX"));
  EXPECT_EQ(FatalMessage([&] { data::LoadCountryIndex(); }), "File not found: PAISES.NDX");
  // The file was just removed, and the failed load must not bring it back.
  EXPECT_TRUE(Listing().empty());
}

TEST_F(CountryIndexFile, WriterRejectsWhatTheReaderWould) {
  auto index = Sample();
  // 23 characters, one over the limit that Sample's first name just meets.
  index[12].name = std::string(23, 'A');
  EXPECT_EQ(FatalMessage([&] { data::WriteCountryIndex(Path("OUT.NDX"), index); }),
            "Illegal function call: OUT.NDX record 12 name longer than 22 characters");
  index = Sample();
  // Names are written between double quotes, so one inside the name would end the field early when
  // read back.
  index[7].name = "Say \"hi\"";
  EXPECT_EQ(FatalMessage([&] { data::WriteCountryIndex(Path("OUT.NDX"), index); }),
            "Illegal function call: OUT.NDX record 7 name holds a double quote or line end");
  // Neither refused write may leave OUT.NDX behind, not even with the good records before the bad
  // one.
  EXPECT_TRUE(Listing().empty());
}

}  // namespace
