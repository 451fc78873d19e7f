// Block images: saving a rectangle, drawing it back, key colours and the
// sprite swap of the flight animation.
#include "platform/state.h"
#include "tests/platform/support/kit_fixture.h"

using kit_test::KitTest;
using kit_test::Pixel;
using kit_test::Region;
using Rows = std::vector<std::string>;
namespace p = platform;

namespace {

// Paints a distinct colour into every pixel of a rectangle.
void Pattern(int x1, int y1, int x2, int y2) {
  // With coordinates from 0 up the colours stay within 1 to 200, so neither black nor the key
  // colour 255 turns up. Stepping 7 across and 13 down gives neighbours different colours, so a
  // block put back one pixel off is noticed.
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) p::DrawPoint(1 + (x * 7 + y * 13) % 200, x, y);
}

// Builds a block image by hand: width - 1 and height - 1, low byte first, then the pixels row by
// row. A width of 300 is stored as 299 = 0x012B, so as 0x2B, 0x01. The header is not checked
// against the number of pixels, which the short-image test relies on.
p::Image Make(int w, int h, const std::vector<uint8_t>& pixels) {
  p::Image img(4 + pixels.size());
  img[0] = static_cast<uint8_t>(w - 1);
  img[1] = static_cast<uint8_t>((w - 1) >> 8);
  img[2] = static_cast<uint8_t>(h - 1);
  img[3] = static_cast<uint8_t>((h - 1) >> 8);
  std::copy(pixels.begin(), pixels.end(), img.begin() + 4);
  return img;
}

}  // namespace

TEST_F(KitTest, BlockGetThenPutGivesTheSameScreen) {
  Pattern(0, 0, 319, 199);
  const auto before = p::state().frame;
  p::Image img;
  ASSERT_EQ(p::BlockGet(10, 20, 309, 22, img), 1);
  EXPECT_EQ(img.size(), 4u + 300 * 3);
  EXPECT_EQ((std::vector<uint8_t>(img.begin(), img.begin() + 4)), (std::vector<uint8_t>{0x2B, 0x01, 2, 0}));
  EXPECT_EQ(p::ImageWidth(img), 300);
  EXPECT_EQ(p::ImageHeight(img), 3);
  EXPECT_EQ(img[4], Pixel(10, 20));
  EXPECT_EQ(img[4 + 300 + 1], Pixel(11, 21));
  // Blacking the screen first makes sure the pixels compared below come from the put, and lets the
  // count show that nothing outside the rectangle was drawn.
  p::DrawFilledBox(0, 0, 0, 319, 199);
  p::BlockPut(10, 20, img);
  for (int y = 20; y <= 22; ++y)
    for (int x = 10; x <= 309; ++x) ASSERT_EQ(Pixel(x, y), before[static_cast<size_t>(y * 320 + x)]);
  EXPECT_EQ(kit_test::CountNonZero(), 300 * 3 - std::count(img.begin() + 4, img.end(), 0));

  // The whole screen and single corner pixels round-trip too.
  p::Image whole, corner;
  ASSERT_EQ(p::BlockGet(0, 0, 319, 199, whole), 1);
  ASSERT_EQ(p::BlockGet(319, 199, 319, 199, corner), 1);
  EXPECT_EQ(corner, (p::Image{0, 0, 0, 0, static_cast<uint8_t>(Pixel(319, 199))}));
}

TEST_F(KitTest, BlockGetRefusesRectanglesOutsideTheClipWindowOrReversed) {
  p::SetClipWindow(10, 10, 100, 100);
  struct Case {
    int x1, y1, x2, y2;
  } cases[] = {
      {9, 10, 20, 20}, {10, 9, 20, 20}, {10, 10, 101, 20}, {10, 10, 20, 101},  // past each edge
      {20, 10, 19, 20},
      {10, 20, 20, 19},  // reversed
  };
  for (auto c : cases) {
    // Starts with the header 1, 0, 1, 0, so that the zeros below show the refused call cleared it.
    // A zero header then reads as 1 x 1, because the stored sizes are one less.
    p::Image img = Make(2, 2, {7, 7, 7, 7});
    EXPECT_EQ(p::BlockGet(c.x1, c.y1, c.x2, c.y2, img), 0);
    EXPECT_EQ(p::ImageWidth(img), 1);
    EXPECT_EQ(p::ImageHeight(img), 1);
    EXPECT_EQ(img[0] | img[1] | img[2] | img[3], 0);
  }
  p::Image fresh;
  EXPECT_EQ(p::BlockGet(50, 50, 40, 40, fresh), 0);
  EXPECT_EQ(fresh, (p::Image{0, 0, 0, 0}));
  // The window's edges belong to it: 100 is accepted here while 101 was refused above.
  EXPECT_EQ(p::BlockGet(10, 10, 100, 100, fresh), 1);
}

TEST_F(KitTest, BlockPutPlacesTheTopLeftAndClips) {
  const p::Image img = Make(3, 2, {1, 2, 3, 4, 5, 6});
  p::BlockPut(1, 1, img);
  p::BlockPut(-1, 5, img);  // left part off screen
  p::SetClipWindow(4, 0, 6, 6);
  p::BlockPut(5, 2, img);  // right column outside the window
  EXPECT_EQ(Region(0, 0, 8, 8), (Rows{
                                    "........",
                                    ".123....",
                                    ".456.12.",
                                    ".....45.",
                                    "........",
                                    "23......",
                                    "56......",
                                    "........",
                                }));
  // Entering graphics mode puts the clip window back to the whole screen; with the window of
  // columns 4 to 6 still set, nothing at column 318 would be drawn.
  p::EnterGraphicsMode();
  p::BlockPut(318, 198, img);
  EXPECT_EQ(Region(316, 196, 4, 4), (Rows{"....", "....", "..12", "..45"}));
}

TEST_F(KitTest, BlockPutOfShortOrEmptyImagesDrawsOnlyTheirData) {
  // Drawing goes row by row and ends with the data, so the fifth value opens the second row and
  // the rest of the 4 x 4 area is left alone.
  p::BlockPut(0, 0, Make(4, 4, {1, 2, 3, 4, 5}));  // header says 16 pixels, data holds 5
  p::BlockPut(0, 3, p::Image{});
  EXPECT_EQ(Region(0, 0, 5, 3), (Rows{"1234.", "5....", "....."}));
  EXPECT_EQ(p::ImageWidth(p::Image{}), 1);
  EXPECT_EQ(p::ImageHeight(p::Image{}), 1);
}

TEST_F(KitTest, TransparentPutSkipsTheKeyColour) {
  p::FillScreen(9);
  const p::Image img = Make(3, 2, {255, 2, 255, 4, 255, 0});
  p::BlockPutTransparent(255, 0, 0, img);
  // The 0 at (2, 1) is drawn as black, since only the key is skipped. The first row is two
  // adjacent literals that join into 9299.
  EXPECT_EQ(Region(0, 0, 4, 3), (Rows{"929"
                                      "9",
                                      "49.9", "9999"}));
  p::BlockPutTransparent(0, 0, 1, Make(2, 1, {0, 3}));  // any key colour
  EXPECT_EQ(Region(0, 0, 4, 2), (Rows{"9299", "43.9"}));
}

TEST_F(KitTest, SwapDrawsTheSpriteAndSavesWhatItCovered) {
  Pattern(0, 0, 7, 7);
  const auto before = p::state().frame;
  const p::Image sprite = Make(3, 3, {255, 1, 255, 2, 3, 4, 255, 5, 255});
  p::Image save;
  p::BlockSwapTransparent(255, 2, 2, sprite, save);
  auto at = [&](int x, int y) { return static_cast<int>(before[static_cast<size_t>(y * 320 + x)]); };
  // The sprite is on the screen, key pixels leave the screen alone.
  EXPECT_EQ(Pixel(3, 2), 1);
  EXPECT_EQ(Pixel(2, 3), 2);
  EXPECT_EQ(Pixel(3, 3), 3);
  EXPECT_EQ(Pixel(2, 2), at(2, 2));
  EXPECT_EQ(Pixel(4, 4), at(4, 4));
  // save has the sprite's shape: key where the sprite had key, the covered
  // screen elsewhere.
  EXPECT_EQ(save, Make(3, 3, {255, static_cast<uint8_t>(at(3, 2)), 255, static_cast<uint8_t>(at(2, 3)), static_cast<uint8_t>(at(3, 3)), static_cast<uint8_t>(at(4, 3)), 255, static_cast<uint8_t>(at(3, 4)), 255}));
  // Swapping the save back restores the screen.
  p::Image again;
  // This works because save holds 255 wherever the sprite did, so the same five pixels are
  // exchanged again. The pattern never contains 255, so no covered pixel can be mistaken for the
  // key.
  p::BlockSwapTransparent(255, 2, 2, save, again);
  EXPECT_EQ(p::state().frame, before);
  EXPECT_EQ(again, sprite);
}

TEST_F(KitTest, SwapOnlyExchangesPixelsInsideTheClipWindow) {
  p::FillScreen(9);
  const p::Image sprite = Make(2, 2, {1, 2, 3, 4});
  p::Image save;
  // At x = -1 the left column is off screen, so only 2 and 4 change places with the screen's 9s.
  p::BlockSwapTransparent(255, -1, 0, sprite, save);
  EXPECT_EQ(Region(0, 0, 2, 2), (Rows{"29", "49"}));
  EXPECT_EQ(save, Make(2, 2, {1, 9, 3, 9}));  // the pixel off screen keeps the sprite's
}
