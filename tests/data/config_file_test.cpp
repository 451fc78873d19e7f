/*
 * Takes the 24 numbers of CONFIG.DAT through writing, reading and use. ConfigFromValues and
 * ConfigValues turn a Config into an array of 25 and back, with the values at 1 to 24, so that
 * whole configurations can be compared at once. ReadConfig keeps unusual numbers as long as they
 * fit 16 bits; it is the helpers called at the point of use that turn them into a flag, a position
 * or a choice within range. SaveConfig and LoadConfig do the same work on the shared state.
 */
#include "data/config_file.h"

#include <gtest/gtest.h>

#include "tests/data/support/files.h"

namespace {

using testdata::FatalMessage;

class ConfigFile : public testdata::FilesTest {
 protected:
  // Element 0 must stay zero for the array comparisons to hold. Odd positions start as 1 and even
  // ones as 0, then 16 to 22 get distinct values that would show a shifted field.
  static std::array<int32_t, 25> Sample() {
    std::array<int32_t, 25> v{};
    for (int i = 1; i <= 24; ++i) v[i] = i % 2;
    v[16] = 3, v[17] = 500, v[18] = 10, v[19] = 42, v[20] = 1, v[21] = 4, v[22] = 2;
    return v;
  }
};

TEST_F(ConfigFile, WrittenOnePerLineAndReadBackUnchanged) {
  auto v = Sample();
  v[3] = -1, v[17] = -32768, v[18] = 32767, v[19] = -5, v[23] = 2;  // hand-edited values
  data::WriteConfig(Path("CONFIG.DAT"), data::ConfigFromValues(v));
  std::string bytes = Read("CONFIG.DAT");
  // A number of zero or more has a blank where the minus sign would stand, and a blank follows
  // every number, so each of these three lines takes five bytes.
  EXPECT_EQ(bytes.substr(0, 15), " 1 \r\n 0 \r\n-1 \r\n");
  EXPECT_EQ(data::ConfigValues(data::ReadConfig(Path("CONFIG.DAT"))), v);
  // The program's own file and the shared values.
  data::state().config = data::ConfigFromValues(Sample());
  data::SaveConfig();
  // Clearing the shared configuration proves that the values compared below come from the file.
  data::state().config = {};
  data::LoadConfig();
  EXPECT_EQ(data::ConfigValues(data::state().config), Sample());
}

TEST_F(ConfigFile, OneLineCommaFormReadsTheSame) {
  auto v = Sample();
  std::string line;
  // Every third value is preceded by a comma with blanks around it, the others by a bare comma,
  // and the line has no end mark.
  for (int i = 1; i <= 24; ++i) line += (i > 1 ? (i % 3 ? "," : " , ") : "") + std::to_string(v[i]);
  Write("CONFIG.DAT", line);
  EXPECT_EQ(data::ConfigValues(data::ReadConfig(Path("CONFIG.DAT"))), v);
}

TEST_F(ConfigFile, Errors) {
  // Value numbers in the messages count from 1. In the second case replace(0, 0, ...) inserts two
  // values before 115 blanks, and blanks alone do not count as a value.
  struct Case {
    std::string bytes;
    std::string message;
  } cases[] = {
      {"", "Input past end of file: CONFIG.DAT"},
      {std::string(23 * 5, ' ').replace(0, 0, " 1 \r\n 1 \r\n"), "Input past end of file: CONFIG.DAT"},
      {" 1 \r\n 1 \r\n 1", "Input past end of file: CONFIG.DAT"},  // truncated
      {" 1 \r\n 70000 \r\n", "Overflow: CONFIG.DAT value 2 out of range -32768..32767"},
      {" 1 \r\n 2x \r\n", "Illegal function call: CONFIG.DAT value 2 is not a number"},
      {"\x89PNG\r\n\x1a\n", "Illegal function call: CONFIG.DAT value 1 is not a number"},
  };
  for (const Case& c : cases) {
    Write("CONFIG.DAT", c.bytes);
    EXPECT_EQ(FatalMessage([&] { data::ReadConfig(Path("CONFIG.DAT")); }), c.message);
  }
  EXPECT_EQ(FatalMessage([&] { data::ReadConfig(Path("NONE.DAT")); }), "File not found: NONE.DAT");
  auto v = Sample();
  // 40000 fits the 32-bit array element, so the 16-bit limit is met only when the file is written.
  v[17] = 40000;
  EXPECT_EQ(FatalMessage([&] { data::WriteConfig(Path("CONFIG.DAT"), data::ConfigFromValues(v)); }),
            "Overflow: CONFIG.DAT value 17 out of range -32768..32767");
}

TEST_F(ConfigFile, FlagsAndChoicesAtThePointOfUse) {
  data::Config c;
  // Any nonzero flag means on, negative ones included. Numbers 0 and 11 lie outside the ten
  // categories and count as off.
  c.flags[1] = 2, c.flags[2] = -1, c.flags[3] = 0;
  EXPECT_TRUE(data::CategoryOn(c, 1));
  EXPECT_TRUE(data::CategoryOn(c, 2));
  EXPECT_FALSE(data::CategoryOn(c, 3));
  EXPECT_FALSE(data::CategoryOn(c, 0));
  EXPECT_FALSE(data::CategoryOn(c, 11));
  c.flags[11] = 1;  // América, code 4
  c.flags[13] = 0;  // Asia, code 1
  EXPECT_TRUE(data::ContinentOn(c, 4));
  EXPECT_FALSE(data::ContinentOn(c, 1));
  EXPECT_FALSE(data::CountryAdmitted(c, 87));  // no continent
  c.origin = 0;
  // The position is held within 1 and the length of the list; an empty list still gives 1.
  EXPECT_EQ(data::OriginPosition(c, 186), 1);
  c.origin = 500;
  EXPECT_EQ(data::OriginPosition(c, 186), 186);
  EXPECT_EQ(data::OriginPosition(c, 0), 1);
  c.portChoice = 9, c.interruptChoice = -3, c.dmaChoice = 2;
  EXPECT_EQ(data::PortChoice(c), 4);
  EXPECT_EQ(data::InterruptChoice(c), 1);
  EXPECT_EQ(data::DmaChoice(c), 2);
}

TEST(Continents, StringAndCounts) {
  // Slot 0 counts countries without a continent. The six totals add up to 187, and number 87 is
  // the one that stays out even with all five continents on, leaving 186.
  int counts[6] = {};
  for (int k = 1; k <= data::kCountries; ++k) ++counts[data::ContinentOf(k)];
  EXPECT_EQ(counts[4], 46);
  EXPECT_EQ(counts[3], 53);
  EXPECT_EQ(counts[1], 42);
  EXPECT_EQ(counts[2], 30);
  EXPECT_EQ(counts[5], 15);
  EXPECT_EQ(counts[0], 1);
  EXPECT_EQ(data::ContinentOf(87), 0);
  EXPECT_EQ(data::ContinentOf(1), 1);
  EXPECT_EQ(data::ContinentOf(187), 3);
  data::Config all;
  for (int f = 11; f <= 15; ++f) all.flags[f] = 1;
  int admitted = 0;
  for (int k = 1; k <= data::kCountries; ++k) admitted += data::CountryAdmitted(all, k);
  EXPECT_EQ(admitted, 186);
}

}  // namespace
