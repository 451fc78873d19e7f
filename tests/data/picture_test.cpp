// Pictures reach the screen through ShowPicture: the picture palette from
// the file's table, the ÷4 rule, blanking, and the fixed drawing row.
#include "data/picture.h"

#include <gtest/gtest.h>

#include "data/gif_writer.h"
#include "data/state.h"
#include "platform/kit/kit.h"
#include "platform/state.h"
#include "tests/data/support/files.h"

namespace {

// Writes small one-colour pictures with WriteGif and reads single pixels back from the frame, so a
// test can tell whether and where ShowPicture drew.
class ShowPictureTest : public testdata::FilesTest {
 protected:
  // A w x h picture of colour index c with a table of the given levels.
  void Make(const std::string& name, int w, int h, uint8_t c, std::vector<uint8_t> table) {
    data::GifPicture p;
    p.width = w, p.height = h;
    // Three bytes make a colour, so a table of 12 gives 4. This has to be worked out before the
    // next line moves the table away.
    p.colours = static_cast<int>(table.size() / 3);
    p.table = std::move(table);
    p.pixels.assign(static_cast<size_t>(w) * h, c);
    data::WriteGif(Path(name), p);
  }
  static std::vector<uint8_t> Table(uint8_t level) {
    std::vector<uint8_t> t(12, 0);
    // Bytes 3 to 5 are the three levels of entry 1, the index these pictures are filled with. The
    // other three entries stay black.
    t[3] = t[4] = t[5] = level;
    return t;
  }
  static uint8_t Pixel(int x, int y) { return platform::state().frame[y * platform::kWidth + x]; }
};

TEST_F(ShowPictureTest, WorldMapFromRow61OthersFromRow0) {
  // A map of 139 rows drawn from row 61 ends exactly on row 199, the last of the screen.
  Make("PLANISF.000", 320, 139, 1, Table(40));
  Make("ZQ.000", 320, 200, 1, Table(40));
  platform::FillScreen(9);
  EXPECT_EQ(data::ShowPicture("PLANISF.000", 1), 1);
  // The row above the map keeps the fill colour, which shows that the drawing starts no higher.
  EXPECT_EQ(Pixel(0, 60), 9);
  EXPECT_EQ(Pixel(0, 61), 1);
  EXPECT_EQ(Pixel(319, 199), 1);
  platform::FillScreen(9);
  EXPECT_EQ(data::ShowPicture("ZQ.000", 1), 1);
  EXPECT_EQ(Pixel(0, 0), 1);
  // Only the exact name gets the map's row.
  Make("planisf.000", 10, 10, 1, Table(40));
  platform::FillScreen(9);
  data::ShowPicture("planisf.000", 1);
  EXPECT_EQ(Pixel(0, 0), 1);
}

TEST_F(ShowPictureTest, EightBitTablesDividedBySixBitKept) {
  Make("A.000", 4, 4, 1, Table(63));
  data::ShowPicture("A.000", 1);
  EXPECT_EQ(data::state().picturePalette[3], 63) << "levels up to 63 are used unchanged";
  // One level above 63 is enough for the whole table to be divided by 4: 200 gives 50, 64 gives 16
  // and 3 gives 0.
  std::vector<uint8_t> t = Table(200);
  t[6] = 64, t[7] = 3;
  Make("B.000", 4, 4, 1, t);
  data::ShowPicture("B.000", 1);
  const platform::Palette& p = data::state().picturePalette;
  EXPECT_EQ(p[3], 50);
  EXPECT_EQ(p[6], 16);
  EXPECT_EQ(p[7], 0) << "every level of the table divided, remainder dropped";
}

TEST_F(ShowPictureTest, KeepPaletteOrBlankIt) {
  Make("INTRO.000", 8, 8, 1, Table(40));
  platform::Palette grey{};
  grey.fill(30);
  // Grey differs both from black and from the picture's own palette, so any change to the
  // registers shows.
  platform::PaletteSet(grey, 0, 255);
  data::ShowPicture("INTRO.000", 1);
  EXPECT_EQ(platform::state().dac, grey) << "keep 1 leaves the registers alone";
  data::ShowPicture("INTRO.000", 0);
  // With 0 the registers go black and the picture's levels stay in the shared state, so nothing is
  // visible until a palette is set.
  EXPECT_EQ(platform::state().dac, data::state().blackPalette);
  EXPECT_EQ(data::state().picturePalette[3], 40) << "the picture palette is never loaded by ShowPicture";
}

TEST_F(ShowPictureTest, RejectedPicturesAreNotDrawnNorBlanked) {
  Make("GOOD.000", 8, 8, 1, Table(40));
  std::string good = Read("GOOD.000");
  std::string gif89 = good;
  // Byte 4 is the second digit of the version in the signature, which turns GIF87a into GIF89a.
  gif89[4] = '9';
  std::string interlaced = good;
  // The header and screen descriptor take 13 bytes and the table of four colours 12. The flags are
  // byte 9 of the image descriptor after them, and 0x40 is the interlace bit.
  interlaced[13 + 12 + 9] = static_cast<char>(interlaced[13 + 12 + 9] | 0x40);  // image descriptor flags
  std::string local = good;                                                     // a local table of two entries after the descriptor
  // 0x80 announces a local colour table, whose six bytes then go in right after the flags and
  // before the image data.
  local[13 + 12 + 9] = static_cast<char>(local[13 + 12 + 9] | 0x80);
  local.insert(13 + 12 + 10, std::string(6, '\x3F'));
  Write("GIF89.000", gif89);
  Write("INTERL.000", interlaced);
  Write("LOCAL.000", local);
  struct Case {
    const char* name;
    int code;
  } cases[] = {{"NONE.000", 0}, {"GIF89.000", 255}, {"INTERL.000", 254}, {"LOCAL.000", 253}};
  platform::Palette grey{};
  grey.fill(30);
  for (const Case& c : cases) {
    platform::PaletteSet(grey, 0, 255);
    platform::FillScreen(9);
    // ShowPicture is called with 0, which would blank the registers if the picture were accepted.
    // A refusal has to come before both the blanking and the drawing.
    EXPECT_EQ(data::ShowPicture(c.name, 0), c.code) << c.name;
    EXPECT_EQ(Pixel(0, 0), 9) << c.name;
    EXPECT_EQ(platform::state().dac, grey) << c.name;
  }
}

}  // namespace
