// BLASTER.BAT from the card choices, and its write into the user directory.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/state.h"
#include "options/blaster_file.h"
#include "platform/platform.h"
#include "support/options_fixture.h"

namespace {

TEST(BlasterFile, SettingFromTheChoices) {
  struct Case {
    int port, interrupt, dma;
    const char* setting;
  };
  // Choices are positions counted from 1, not the values written: interrupt choices 1 to 6 give
  // I2, I3, I4, I5, I7 and I10, and DMA choices 1 to 3 give D0, D1 and D3. T3 is there whatever
  // the choices.
  const Case cases[] = {
      {1, 4, 2, "BLASTER=A220 I5 D1 T3"},
      {2, 1, 1, "BLASTER=A240 I2 D0 T3"},
      {3, 2, 3, "BLASTER=A260 I3 D3 T3"},
      {4, 6, 3, "BLASTER=A280 I10 D3 T3"},
      {1, 5, 1, "BLASTER=A220 I7 D0 T3"},
      {1, 3, 1, "BLASTER=A220 I4 D0 T3"},
      // A choice outside its range leaves its piece out.
      {0, 7, 4, "BLASTER=T3"},
      {5, 0, 2, "BLASTER=D1 T3"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(options::BlasterSetting(c.port, c.interrupt, c.dma), c.setting)
        << c.port << " " << c.interrupt << " " << c.dma;
}

TEST(BlasterFile, TwoLinesEndedByCarriageReturnAndLineFeed) {
  EXPECT_EQ(options::BlasterFileText(1, 4, 2), "@ECHO OFF\r\nSET BLASTER=A220 I5 D1 T3\r\n");
}

class BlasterWrite : public optionstest::OptionsTest {};

TEST_F(BlasterWrite, ReplacesTheFileInTheUserDirectory) {
  // The old file is 48 bytes and the new one 39, so writing over it without truncating would leave
  // a tail that the comparison catches.
  WriteUser("BLASTER.BAT", "old contents that are longer than the new ones\r\n");
  data::Config c;
  c.portChoice = 2;
  c.interruptChoice = 6;
  c.dmaChoice = 1;
  options::WriteBlasterFile(c);
  EXPECT_EQ(ReadUser("BLASTER.BAT"), "@ECHO OFF\r\nSET BLASTER=A240 I10 D0 T3\r\n");
  EXPECT_EQ(UserListing(), (std::vector<std::string>{"BLASTER.BAT", "trotamapa.lock"}));  // no temporary file left
}

TEST_F(BlasterWrite, AFailedWriteKeepsTheOldFile) {
  WriteUser("BLASTER.BAT", "@ECHO OFF\r\nSET BLASTER=A220 I5 D1 T3\r\n");
  // Only after the old file is in place, since the directory then refuses writes. Port choice 4
  // would give A280, so a write that got through would show against the old A220.
  MakeUserDirReadOnly();
  data::Config c;
  c.portChoice = 4;
  EXPECT_THROW(options::WriteBlasterFile(c), platform::FatalError);
  EXPECT_EQ(ReadUser("BLASTER.BAT"), "@ECHO OFF\r\nSET BLASTER=A220 I5 D1 T3\r\n");
}

}  // namespace
