/*
 * Checks the fixed-width country database: the texts made from a single record, the file written
 * and read back, and the errors for missing, cut or overlong data. Record builds one record in
 * memory, while the CountryDatabaseFile tests write Sample to PAISES.DBF in a scratch directory,
 * where the calls without a path find it. Countries count from 1, so country n starts at byte (n -
 * 1) * kRecordBytes.
 */
#include "data/country_database.h"

#include <gtest/gtest.h>

#include "tests/data/support/files.h"

namespace {

using testdata::FatalMessage;

// A record from its ten fields, each padded to its width.
std::string Record(const std::array<std::string, 11>& f) {
  // Entry 0 of f is unused. Each text must fit its field, or the padding count would wrap round to
  // a huge number.
  std::string r;
  for (int c = 1; c <= 10; ++c) r += f[c] + std::string(data::kFieldWidth[c] - f[c].size(), ' ');
  return r;
}

TEST(CountryRecord, AnswerTexts) {
  std::string r = Record({"", "1234567", "Bandar Seri Bega.", "12", "45.5",
                          " Rep\xA3"
                          "blica",
                          "Pasht\xA3n", "Isl\xA0m", "Maquinaria", "Gas natural", "Trigo"});
  ASSERT_EQ(r.size(), static_cast<size_t>(data::kRecordBytes));
  data::CountryFacts a = data::AnswerTexts(r);
  EXPECT_EQ(a[1], "1 234 567 km\xFD");   // grouped in threes, a blank, the unit
  EXPECT_EQ(a[2], "Bandar Seri Bega.");  // all 17 bytes kept
  EXPECT_EQ(a[3], "12 hab./km\xFD");     // inhabitants per km²
  EXPECT_EQ(a[4], "45.5 %");             // a blank before %
  EXPECT_EQ(a[5],
            " Rep\xA3"
            "blica");  // leading blank kept
  EXPECT_EQ(a[6], "Pasht\xA3n");
  EXPECT_EQ(a[10], "Trigo");
  // Every field full.
  std::string full = Record({"", "12345678", std::string(17, 'C'), "999", "100.0", std::string(25, 'G'),
                             std::string(17, 'E'), std::string(18, 'R'), std::string(24, 'I'),
                             std::string(24, 'X'), std::string(19, 'F')});
  // With no padding between the fields, one that began or ended a byte off would show its
  // neighbour's text.
  a = data::AnswerTexts(full);
  EXPECT_EQ(a[1], "12 345 678 km\xFD");
  EXPECT_EQ(a[3], "999 hab./km\xFD");
  EXPECT_EQ(a[4], "100.0 %");
  EXPECT_EQ(a[9], std::string(24, 'X'));
  EXPECT_EQ(a[10], std::string(19, 'F'));
  // A blank field is a fact not held: no text, no unit.
  EXPECT_EQ(data::AnswerText(std::string(data::kRecordBytes, ' '), 1), "");
  EXPECT_EQ(data::AnswerText(std::string(data::kRecordBytes, ' '), 4), "");
  EXPECT_EQ(data::AnswerText(std::string(data::kRecordBytes, ' '), 2), "");
}

class CountryDatabaseFile : public testdata::FilesTest {
 protected:
  // Entry n - 1 holds country n, whose area and capital both carry the number, so a misplaced
  // record shows.
  static std::vector<data::CountryFacts> Sample() {
    std::vector<data::CountryFacts> v;
    for (int n = 1; n <= data::kCountries; ++n)
      v.push_back({"", std::to_string(n * 1000), "Capital " + std::to_string(n), "7", "50",
                   "Rep\xA3"
                   "blica",
                   "Mestizo", "Cat\xA2lica", "Petr\xA2leo", "Caf\x82", std::string(19, 'z')});
    return v;
  }
};

TEST_F(CountryDatabaseFile, RoundTripAndRecordPlacement) {
  data::WriteCountryDatabase(Path("PAISES.DBF"), Sample());
  std::string bytes = Read("PAISES.DBF");
  ASSERT_EQ(bytes.size(), 187u * static_cast<size_t>(data::kRecordBytes));
  // Record 187 follows 186 whole records, and its capital comes after the 8 bytes of the area
  // field.
  EXPECT_EQ(bytes.substr(186 * data::kRecordBytes + 8, 11), "Capital 187");
  data::CheckCountryDatabase();
  for (int n : {1, 2, 100, 187}) {
    std::string rec = data::ReadCountryRecord(Path("PAISES.DBF"), n);
    EXPECT_EQ(rec, bytes.substr((n - 1) * data::kRecordBytes, data::kRecordBytes));
    // RecordFields gives the stored texts without padding, grouping or units; the displayed form
    // is checked after the loop.
    EXPECT_EQ(data::RecordFields(rec), Sample()[n - 1]);
  }
  // This result is indexed by country number, unlike Sample, where country 187 is entry 186.
  data::CountryFacts a = data::ReadCountryDatabase()[187];
  EXPECT_EQ(a[1], "187 000 km\xFD");
  EXPECT_EQ(a[2], "Capital 187");
}

TEST_F(CountryDatabaseFile, MissingOrShortIsFatalAndNothingIsCreated) {
  EXPECT_EQ(FatalMessage([] { data::CheckCountryDatabase(); }), "File not found: PAISES.DBF");
  EXPECT_EQ(FatalMessage([] { data::ReadCountryDatabase(); }), "File not found: PAISES.DBF");
  // Looking for a missing file must not create an empty one.
  EXPECT_TRUE(Listing().empty());
  data::WriteCountryDatabase(Path("PAISES.DBF"), Sample());
  std::string bytes = Read("PAISES.DBF");
  Write("PAISES.DBF", bytes.substr(0, 149 * data::kRecordBytes + 80));  // cut inside record 150
  EXPECT_EQ(FatalMessage([] { data::CheckCountryDatabase(); }), "Input past end of file: PAISES.DBF record 150");
  EXPECT_EQ(FatalMessage([] { data::ReadCountryDatabase(); }), "Input past end of file: PAISES.DBF record 150");
  // Record 149 lies wholly before the cut, so it can still be read by itself although the check of
  // the whole file fails.
  EXPECT_EQ(data::AnswerTexts(data::ReadCountryRecord(Path("PAISES.DBF"), 149))[2], "Capital 149");
  Write("PAISES.DBF", "");
  EXPECT_EQ(FatalMessage([] { data::CheckCountryDatabase(); }), "Input past end of file: PAISES.DBF record 1");
  // The file is empty here, yet the message is about the number: 188 is refused as out of range,
  // not reported as the end of the file.
  EXPECT_EQ(FatalMessage([&] { data::ReadCountryRecord(Path("PAISES.DBF"), 188); }),
            "Illegal function call: PAISES.DBF record 188");
}

TEST_F(CountryDatabaseFile, WriterRejectsOverlongField) {
  auto v = Sample();
  // Entry 2 is record 3, and 18 characters are one too many for the capital.
  v[2][2] = std::string(18, 'C');
  EXPECT_EQ(FatalMessage([&] { data::WriteCountryDatabase(Path("OUT.DBF"), v); }),
            "Illegal function call: OUT.DBF record 3 field 2 longer than 17 characters");
  // Records 1 and 2 were fine, but a refused write must not leave even a partial file.
  EXPECT_TRUE(Listing().empty());
}

}  // namespace
