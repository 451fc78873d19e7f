/*
 * Packs images into fixed-size slots with WriteBundle, checks the raw bytes, and reads them back
 * through the loaders for graphics, flags and aeroplanes. A slot holds a 4-byte header, one byte
 * per pixel and zero padding up to its size. An image is found by the sizes of the slots before
 * it, so a wrong slot size would shift every later image. Solid gives each image its own colour,
 * which makes a mix-up visible.
 */
#include "data/sprite_bundle.h"

#include <gtest/gtest.h>

#include "data/state.h"
#include "tests/data/support/files.h"

namespace {

using testdata::FatalMessage;

// An image of w x h whose pixels all hold colour c.
platform::Image Solid(int w, int h, uint8_t c) { return data::MakeImage(w, h, std::string(w * h, char(c))); }

class SpriteBundles : public testdata::FilesTest {
 protected:
  // WriteBundle takes one slot size per image, as a vector.
  std::vector<int> GraphicsSlots() const { return {data::kGraphicsSlots.begin(), data::kGraphicsSlots.end()}; }
};

TEST_F(SpriteBundles, GraphicsSlotsAtTheirOffsets) {
  EXPECT_EQ(data::GraphicsSlotOffset(1), 0);
  // The first four slots take 9632 bytes together; slot 5 takes 812, since 9632 + 812 = 10444.
  EXPECT_EQ(data::GraphicsSlotOffset(5), 9632);
  EXPECT_EQ(data::GraphicsSlotOffset(6), 10444);
  EXPECT_EQ(data::GraphicsSlotOffset(10), 14812);
  // One past the last slot is the size of the whole bundle.
  EXPECT_EQ(data::GraphicsSlotOffset(11), data::kGraphicsBytes);

  std::vector<platform::Image> images = {Solid(34, 35, 1), Solid(34, 35, 2), Solid(34, 35, 3), Solid(34, 35, 4),
                                         Solid(20, 20, 5), Solid(32, 34, 6), Solid(32, 34, 7), Solid(32, 34, 8),
                                         Solid(32, 34, 9), Solid(1, 1, 10)};  // 32 x 34 fills its slot
  data::WriteBundle(Path("GRAFICOS.DBG"), images, GraphicsSlots());
  std::string bytes = Read("GRAFICOS.DBG");
  ASSERT_EQ(bytes.size(), 14986u);
  // The header holds width - 1 and height - 1 as 16-bit little-endian words, so 20 x 20 is stored
  // as 19 and 19, hex 13.
  EXPECT_EQ(bytes.substr(9632, 4), std::string("\x13\0\x13\0", 4));  // image 5: 20 x 20
  EXPECT_EQ(bytes[9636], 5);
  // The first pixel follows the 4 header bytes.
  EXPECT_EQ(bytes[10444 + 4], 6);
  EXPECT_EQ(bytes.substr(14812, 5), std::string("\0\0\0\0\x0A", 5));  // a single pixel
  // Image 4 needs only 4 + 34 * 35 = 1194 bytes, so the last byte of its slot is padding.
  EXPECT_EQ(bytes[9632 - 1], 0) << "slots are zero-padded";

  data::LoadGraphicsBundle();
  const data::State& s = data::state();
  EXPECT_EQ(s.portraits[1], images[0]);
  EXPECT_EQ(s.portraits[4], images[3]);
  EXPECT_EQ(s.exitButton, images[4]);
  EXPECT_EQ(s.effectsOn, images[5]);
  EXPECT_EQ(s.musicOn, images[6]);
  // Both on images come before both off images in the bundle.
  EXPECT_EQ(s.effectsOff, images[7]);
  EXPECT_EQ(s.musicOff, images[8]);
  EXPECT_EQ(s.joker, images[9]);
  EXPECT_EQ(data::BlockWidth(s.joker), 1);
  EXPECT_EQ(data::BlockHeight(s.joker), 1);
}

TEST_F(SpriteBundles, FlagsAtTheirOffsets) {
  EXPECT_EQ(data::FlagOffset(1), 0);
  // 186 slots of 3846 bytes come before the last flag.
  EXPECT_EQ(data::FlagOffset(187), 715356);
  std::vector<platform::Image> flags;
  // Widths run from 1 to 60 and colours from 1 to 187, so a flag read from a neighbouring slot
  // would not compare equal.
  for (int k = 1; k <= 187; ++k) flags.push_back(Solid(k % 60 + 1, 30, static_cast<uint8_t>(k)));
  data::WriteBundle(Path("BANDERAS.DBG"), flags, std::vector<int>(187, data::kFlagSlot));
  std::string bytes = Read("BANDERAS.DBG");
  ASSERT_EQ(bytes.size(), 187u * 3846u);
  // The cast matters where char is signed: 187 would otherwise compare as a negative number.
  EXPECT_EQ(static_cast<uint8_t>(bytes[715356 + 4]), 187);
  EXPECT_EQ(data::ReadFlag(1), flags[0]);
  EXPECT_EQ(data::ReadFlag(187), flags[186]);
  EXPECT_EQ(FatalMessage([] { data::ReadFlag(188); }), "Illegal function call: BANDERAS.DBG flag 188");
  // The file now ends 100 bytes into the last slot. Flag 186 still reads, so a flag needs only its
  // own slot to be complete.
  Write("BANDERAS.DBG", bytes.substr(0, 715356 + 100));
  EXPECT_EQ(data::ReadFlag(186), flags[185]);
  EXPECT_EQ(FatalMessage([] { data::ReadFlag(187); }), "Input past end of file: BANDERAS.DBG flag 187");
}

TEST_F(SpriteBundles, AeroplanesInFileOrder) {
  std::vector<platform::Image> planes;
  for (int i = 1; i <= 8; ++i) planes.push_back(Solid(12, 12, static_cast<uint8_t>(i)));  // 148 bytes
  data::WriteBundle(Path("AVIONES.DBG"), planes, std::vector<int>(8, data::kAeroplaneSlot));
  // Eight slots of 296 bytes, each about half filled by its image.
  EXPECT_EQ(Read("AVIONES.DBG").size(), 2368u);
  auto got = data::ReadAeroplanes();
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(got[i], planes[i - 1]);
}

TEST_F(SpriteBundles, ErrorMatrix) {
  EXPECT_EQ(FatalMessage([] { data::LoadGraphicsBundle(); }), "File not found: GRAFICOS.DBG");
  EXPECT_EQ(FatalMessage([] { data::ReadFlag(1); }), "File not found: BANDERAS.DBG");
  EXPECT_EQ(FatalMessage([] { data::ReadAeroplanes(); }), "File not found: AVIONES.DBG");
  EXPECT_TRUE(Listing().empty());
  Write("GRAFICOS.DBG", "");
  EXPECT_EQ(FatalMessage([] { data::LoadGraphicsBundle(); }), "Input past end of file: GRAFICOS.DBG");
  // One byte short of the full bundle is already refused.
  Write("GRAFICOS.DBG", std::string(14985, '\0'));
  EXPECT_EQ(FatalMessage([] { data::LoadGraphicsBundle(); }), "Input past end of file: GRAFICOS.DBG");
  // A header that claims more than its slot holds: 29 x 28 = 812 pixels + 4 > 812.
  std::string bytes(14986, '\0');
  bytes[9632] = 28, bytes[9634] = 27;
  Write("GRAFICOS.DBG", bytes);
  EXPECT_EQ(FatalMessage([] { data::LoadGraphicsBundle(); }),
            "Illegal function call: GRAFICOS.DBG image 5 of 29 x 28 pixels does not fit its slot of 812 bytes");
  // 0xFFFF stands for 65536. The product is 2 to the 32nd, which would wrap to 0 in 32 bits and
  // seem to fit, so the check needs wider arithmetic.
  bytes[9632] = char(0xFF), bytes[9633] = char(0xFF), bytes[9634] = char(0xFF), bytes[9635] = char(0xFF);
  Write("GRAFICOS.DBG", bytes);
  EXPECT_EQ(FatalMessage([] { data::LoadGraphicsBundle(); }),
            "Illegal function call: GRAFICOS.DBG image 5 of 65536 x 65536 pixels does not fit its slot of 812 bytes");
  // All zero: ten single pixels of colour 0.
  Write("GRAFICOS.DBG", std::string(14986, '\0'));
  data::LoadGraphicsBundle();
  EXPECT_EQ(data::state().exitButton, Solid(1, 1, 0));
  // Writers check the same.
  EXPECT_EQ(FatalMessage([&] { data::WriteBundle(Path("X.DBG"), {Solid(20, 20, 1)}, {403}); }),
            "Illegal function call: X.DBG image 1 of 20 x 20 pixels does not fit its slot of 403 bytes");
  platform::Image broken = Solid(4, 4, 1);
  // The header still says 4 x 4 while 15 pixels remain; the slot of 100 bytes is ample, so only
  // the pixel count can be refused.
  broken.pop_back();
  EXPECT_EQ(FatalMessage([&] { data::WriteBundle(Path("X.DBG"), {broken}, {100}); }),
            "Illegal function call: X.DBG image 1 has 15 pixels for 4 x 4");
  // Both refusals happen before anything is written.
  EXPECT_FALSE(std::filesystem::exists(Path("X.DBG")));
}

}  // namespace
