/*
 * Writes small indexed pictures as GIF87a, checks the header bytes and decodes the file again to
 * compare table and pixels. A picture holds its table as a flat run of red, green and blue bytes
 * and its pixels row by row as indexes into that table. The writer refuses a picture whose parts
 * disagree before any file exists.
 */
#include "data/gif_writer.h"

#include <gtest/gtest.h>

#include "tests/data/support/files.h"

namespace {

using testdata::FatalMessage;

class GifFiles : public testdata::FilesTest {
 protected:
  static data::GifPicture Sample(int w, int h, int colours) {
    data::GifPicture p;
    p.width = w, p.height = h, p.colours = colours;
    // The casts wrap at 256: for entry 100 the third byte is 300 - 256 = 44.
    for (int i = 0; i < colours; ++i) p.table.insert(p.table.end(), {uint8_t(i), uint8_t(255 - i), uint8_t(i * 3)});
    // Adding the row number shifts the pattern from row to row, and the remainder keeps every
    // index inside the table. At width 5 with 5 colours, pixel 6 is (42 + 1) % 5 = 3.
    for (int i = 0; i < w * h; ++i) p.pixels.push_back(static_cast<uint8_t>((i * 7 + i / w) % colours));
    return p;
  }
};

TEST_F(GifFiles, Gif87aWithGlobalTableOnly) {
  data::GifPicture p = Sample(320, 139, 256);
  data::WriteGif(Path("PLANISF.000"), p);
  std::string b = Read("PLANISF.000");
  // Signature and screen descriptor take 13 bytes, the table 256 x 3 = 768 and the image
  // descriptor 10.
  ASSERT_GT(b.size(), 13u + 768u + 10u);
  EXPECT_EQ(b.substr(0, 6), "GIF87a");
  // Sizes are stored low byte first: 320 is 0x40 then 0x01. The casts stop a byte above 127 from
  // being sign-extended.
  EXPECT_EQ(static_cast<uint8_t>(b[6]) | static_cast<uint8_t>(b[7]) << 8, 320);
  EXPECT_EQ(static_cast<uint8_t>(b[8]) | static_cast<uint8_t>(b[9]) << 8, 139);
  uint8_t flags = static_cast<uint8_t>(b[10]);
  EXPECT_TRUE(flags & 0x80) << "global colour table";
  // The low three bits hold n for a table of 2 to the power n + 1, so 7 means 256.
  EXPECT_EQ(flags & 0x07, 7) << "256 entries";
  EXPECT_EQ(b[12], 0) << "aspect byte";
  size_t image = 13 + 768;
  ASSERT_EQ(b[image], ',');
  EXPECT_EQ(static_cast<uint8_t>(b[image + 9]) & 0xC0, 0) << "no local table, not interlaced";
  EXPECT_EQ(b.back(), ';');
  data::GifPicture back = data::ReadGif(Path("PLANISF.000"));
  EXPECT_EQ(back.width, 320);
  EXPECT_EQ(back.colours, 256);
  EXPECT_EQ(back.table, p.table);
  EXPECT_EQ(back.pixels, p.pixels);
  EXPECT_EQ(Listing(), std::vector<std::string>{"PLANISF.000"});
}

TEST_F(GifFiles, SmallTablesArePaddedToAPowerOfTwo) {
  data::GifPicture p = Sample(5, 3, 5);
  data::WriteGif(Path("A.GIF"), p);
  data::GifPicture back = data::ReadGif(Path("A.GIF"));
  // Five colours grow to eight: the first 15 table bytes are the originals and the other 9 are
  // zeros. A single colour grows to two, the smallest table the format can state.
  EXPECT_EQ(back.colours, 8);
  EXPECT_EQ(std::vector<uint8_t>(back.table.begin(), back.table.begin() + 15), p.table);
  EXPECT_EQ(std::vector<uint8_t>(back.table.begin() + 15, back.table.end()), std::vector<uint8_t>(9, 0));
  EXPECT_EQ(back.pixels, p.pixels);
  p = Sample(1, 1, 1);
  data::WriteGif(Path("B.GIF"), p);
  EXPECT_EQ(data::ReadGif(Path("B.GIF")).colours, 2);
}

TEST_F(GifFiles, Errors) {
  data::GifPicture p = Sample(4, 4, 4);
  // A table of 4 allows pixels 0 to 3.
  p.pixels[5] = 9;
  EXPECT_EQ(FatalMessage([&] { data::WriteGif(Path("A.GIF"), p); }),
            "Illegal function call: A.GIF pixel value 9 outside a table of 4 colours");
  p = Sample(4, 4, 4);
  p.pixels.pop_back();
  EXPECT_EQ(FatalMessage([&] { data::WriteGif(Path("A.GIF"), p); }),
            "Illegal function call: A.GIF has 15 pixels for 4 x 4");
  EXPECT_TRUE(Listing().empty());
  EXPECT_EQ(FatalMessage([&] { data::ReadGif(Path("A.GIF")); }), "File not found: A.GIF");
  Write("A.GIF", "GIF89a\x01\x00\x01\x00\x00\x00\x00;");
  EXPECT_EQ(FatalMessage([&] { data::ReadGif(Path("A.GIF")); }), "Illegal function call: A.GIF is not GIF87a");
  // The signature is right but the data ends inside the screen descriptor, which gives a different
  // message from a wrong signature.
  Write("A.GIF", "GIF87a\x01\x00");
  EXPECT_EQ(FatalMessage([&] { data::ReadGif(Path("A.GIF")); }), "Illegal function call: A.GIF cannot be decoded");
}

}  // namespace
