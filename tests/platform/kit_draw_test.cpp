// Points, lines, boxes, circles and the clip window, pixel by pixel.
#include <functional>

#include "platform/state.h"
#include "tests/platform/support/kit_fixture.h"

using kit_test::KitTest;
using kit_test::Pixel;
using kit_test::Region;
using Rows = std::vector<std::string>;
namespace p = platform;

TEST_F(KitTest, PointsReachEveryCornerAndNothingBeyond) {
  p::DrawPoint(1, 0, 0);
  p::DrawPoint(2, 319, 0);
  p::DrawPoint(3, 0, 199);
  p::DrawPoint(4, 319, 199);
  // The frame is one run of 320 bytes per row, so an unchecked (320, 0) would land on (0, 1) and
  // be caught by the count of four.
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {320, 0}, {0, 200}, {-32768, 32767}})
    p::DrawPoint(9, x, y);
  EXPECT_EQ(Pixel(0, 0), 1);
  EXPECT_EQ(Pixel(319, 0), 2);
  EXPECT_EQ(Pixel(0, 199), 3);
  EXPECT_EQ(Pixel(319, 199), 4);
  EXPECT_EQ(kit_test::CountNonZero(), 4);
  EXPECT_TRUE(p::state().dirty);
}

TEST_F(KitTest, DrawingModesCombineWithTheScreen) {
  // Copy overwrites whatever is there; XOR, OR, AND combine; nothing and unknown modes draw nothing.
  struct Case {
    // Kept as int so that 5, which is no known mode, can be cast and tried. With 0x0A on the
    // screen and 0x0C drawn, XOR gives 0x06, OR 0x0E and AND 0x08.
    int mode;
    int expect;
  } cases[] = {{1, 0x0C}, {2, 0x06}, {3, 0x0E}, {4, 0x08}, {0, 0x0A}, {5, 0x0A}};
  for (auto c : cases) {
    p::DrawPoint(0x0A, 3, 3);
    p::DrawPoint(0x0C, 3, 3, static_cast<p::DrawMode>(c.mode));
    EXPECT_EQ(Pixel(3, 3), c.expect) << "mode " << c.mode;
    p::DrawFilledBox(0x0A, 0, 0, 1, 1);
    p::DrawFilledBox(0x0C, 0, 0, 1, 1, static_cast<p::DrawMode>(c.mode));
    EXPECT_EQ(Pixel(1, 1), c.expect) << "filled box, mode " << c.mode;
  }
}

TEST_F(KitTest, LinesIncludeBothEndsInEitherDirection) {
  p::DrawLine(1, 1, 1, 5, 1);
  p::DrawLine(2, 6, 6, 6, 2);
  // Four pixels for a distance of three: both ends are drawn, here going up and to the right.
  p::DrawLine(3, 0, 7, 3, 4);
  EXPECT_EQ(Region(0, 0, 8, 8), (Rows{
                                    "........",
                                    ".11111..",
                                    "......2.",
                                    "......2.",
                                    "...3..2.",
                                    "..3...2.",
                                    ".3....2.",
                                    "3.......",
                                }));
}

TEST_F(KitTest, ShallowAndSteepLinesFollowBresenham) {
  // The row is x / 3 rounded to the nearest: x = 1 stays on row 0, x = 2 at 0.67 goes to row 1 and
  // x = 5 at 1.67 to row 2.
  p::DrawLine(1, 0, 0, 6, 2);
  // A steep line steps along y, with one pixel in each row. Rows 6 and 4 fall halfway, at x = 6.5
  // and 5.5, and there the step away from the start is taken, to 6 and 5.
  p::DrawLine(2, 7, 7, 5, 3);
  EXPECT_EQ(Region(0, 0, 8, 8), (Rows{
                                    "11......",
                                    "..111...",
                                    ".....11.",
                                    ".....2..",
                                    ".....2..",
                                    "......2.",
                                    "......2.",
                                    ".......2",
                                }));
}

TEST_F(KitTest, LinesAreClippedToTheWindowWithoutShifting) {
  p::SetClipWindow(2, 2, 5, 5);
  p::DrawLine(1, 0, 0, 7, 7);
  // Drawn after the diagonal, so it covers that line's pixel at (3, 3). Of its 201 columns only 2
  // to 5 are left.
  p::DrawLine(2, -100, 3, 100, 3);
  p::DrawLine(3, 1, 6, 100, 6);  // below the window
  EXPECT_EQ(Region(0, 0, 8, 8), (Rows{
                                    "........",
                                    "........",
                                    "..1.....",
                                    "..2222..",
                                    "....1...",
                                    ".....1..",
                                    "........",
                                    "........",
                                }));
}

TEST_F(KitTest, BoxesIncludeTheirCornersInAnyOrder) {
  p::DrawBox(1, 4, 3, 1, 1);  // given reversed
  p::DrawFilledBox(2, 6, 5, 7, 7);
  p::DrawBox(3, 1, 5, 1, 5);  // one pixel
  p::DrawBox(4, 2, 6, 4, 6);  // one row
  EXPECT_EQ(Region(0, 0, 8, 8), (Rows{
                                    "........",
                                    ".1111...",
                                    ".1..1...",
                                    ".1111...",
                                    "........",
                                    ".3....22",
                                    "..444.22",
                                    "......22",
                                }));
}

TEST_F(KitTest, BoxesReachingPastTheScreenAreClipped) {
  // The box is cut, not moved to fit: its left and top edges at -3 vanish, and only the edges at
  // column 2 and row 2 are seen.
  p::DrawBox(1, -3, -3, 2, 2);
  p::DrawFilledBox(2, 317, 197, 400, 400);
  EXPECT_EQ(Region(0, 0, 4, 4), (Rows{"..1.", "..1.", "111.", "...."}));
  EXPECT_EQ(Region(316, 196, 4, 4), (Rows{"....", ".222", ".222", ".222"}));
}

TEST_F(KitTest, CirclesOfSmallRadii) {
  p::DrawCircle(1, 1, 1, 0);
  p::DrawCircle(2, 5, 1, 1);
  p::DrawCircle(3, 2, 5, 2);
  p::DrawCircle(4, 9, 9, -1);  // negative radius draws nothing
  EXPECT_EQ(Region(0, 0, 8, 8), (Rows{
                                    ".....2..",
                                    ".1..2.2.",
                                    ".....2..",
                                    ".333....",
                                    "3...3...",
                                    "3...3...",
                                    "3...3...",
                                    ".333....",
                                }));
  // The picture above covers 8 x 8 pixels and would miss something drawn around (9, 9). The total
  // of 17 shows that the radius of -1 left nothing there.
  EXPECT_EQ(kit_test::CountNonZero(), 1 + 4 + 12);
}

TEST_F(KitTest, FilledCirclesCoverTheirOutline) {
  p::DrawFilledCircle(1, 2, 2, 2);
  p::DrawFilledCircle(2, 6, 6, 1);
  p::DrawFilledCircle(3, 7, 1, 0);
  EXPECT_EQ(Region(0, 0, 8, 8), (Rows{
                                    ".111....",
                                    "11111..3",
                                    "11111...",
                                    "11111...",
                                    ".111....",
                                    "......2.",
                                    ".....222",
                                    "......2.",
                                }));
  // The outline of the same radius lies wholly on the disc: XORed over it,
  // no pixel outside the disc turns up.
  for (int r : {3, 7, 20, 60}) {
    p::FillScreen(0);
    p::DrawFilledCircle(1, 160, 100, r);
    // XORing 4 over the disc's 1 gives 5, and over black gives 4, so a pixel of 4 is one where the
    // outline left the disc.
    p::DrawCircle(4, 160, 100, r, p::DrawMode::kXor);
    int outside = 0;
    for (uint8_t px : p::state().frame) outside += px == 4;
    EXPECT_EQ(outside, 0) << "radius " << r;
  }
}

// Every shape touches each pixel once: drawn in XOR on a black screen it
// looks the same as drawn copied, and a second XOR removes it.
TEST_F(KitTest, ShapesTouchEachPixelOnce) {
  // Each shape takes the mode as its argument, so the loop can draw it both ways. The flat box is
  // a hard case: its top and bottom edges fall on the same row, and drawn as two lines they would
  // cancel out in XOR.
  std::vector<std::pair<const char*, std::function<void(p::DrawMode)>>> shapes = {
      {"line", [](p::DrawMode m) { p::DrawLine(1, 3, 4, 90, 61, m); }},
      {"steep line", [](p::DrawMode m) { p::DrawLine(1, 50, 190, 40, 3, m); }},
      {"point line", [](p::DrawMode m) { p::DrawLine(1, 7, 7, 7, 7, m); }},
      {"box", [](p::DrawMode m) { p::DrawBox(1, 10, 10, 50, 30, m); }},
      {"thin box", [](p::DrawMode m) { p::DrawBox(1, 10, 10, 11, 30, m); }},
      {"flat box", [](p::DrawMode m) { p::DrawBox(1, 10, 10, 50, 10, m); }},
      {"circle", [](p::DrawMode m) { p::DrawCircle(1, 100, 100, 37, m); }},
      {"clipped circle", [](p::DrawMode m) { p::DrawCircle(1, 5, 5, 20, m); }},
      {"disc", [](p::DrawMode m) { p::DrawFilledCircle(1, 200, 100, 45, m); }},
  };
  for (auto& [name, draw] : shapes) {
    p::FillScreen(0);
    draw(p::DrawMode::kCopy);
    // Colour 1 touched twice in XOR is 1 ^ 1 = 0, a hole that the comparison with this copy shows.
    auto once = p::state().frame;
    p::FillScreen(0);
    draw(p::DrawMode::kXor);
    EXPECT_EQ(p::state().frame, once) << name;
    draw(p::DrawMode::kXor);
    EXPECT_EQ(kit_test::CountNonZero(), 0) << name;
  }
}

TEST_F(KitTest, ClipWindowAcceptsOnlyProperRectangles) {
  // A window needs x1 < x2 and y1 < y2, so 2 x 2 is the smallest one taken.
  struct Case {
    int x1, y1, x2, y2;
    bool taken;
  } cases[] = {
      {0, 0, 319, 199, true},
      {10, 20, 11, 21, true},
      {5, 5, 5, 9, false},  // no width
      {5, 5, 9, 5, false},  // no height
      {9, 5, 5, 9, false},  // reversed
      {-1, 0, 10, 10, false},
      {0, -1, 10, 10, false},
      {0, 0, 320, 10, false},
  };
  for (auto c : cases) {
    // A known window is set first, so a refused rectangle shows as 100, 100, 200, 150 still
    // standing.
    p::SetClipWindow(100, 100, 200, 150);
    p::SetClipWindow(c.x1, c.y1, c.x2, c.y2);
    const auto& s = p::state();
    if (c.taken)
      EXPECT_EQ((std::array{s.clipX1, s.clipY1, s.clipX2, s.clipY2}), (std::array{c.x1, c.y1, c.x2, c.y2}));
    else
      EXPECT_EQ((std::array{s.clipX1, s.clipY1, s.clipX2, s.clipY2}), (std::array{100, 100, 200, 150}))
          << c.x1 << "," << c.y1 << "," << c.x2 << "," << c.y2;
  }
}

TEST_F(KitTest, ClipWindowBelowTheScreenStopsAtTheLastRow) {
  // A bottom edge past the screen is trimmed, 250 to 199, where a right edge of 320 is refused in
  // the test above. Rows 190 to 199 remain, 10 x 320 = 3200 pixels.
  p::SetClipWindow(0, 190, 319, 250);
  EXPECT_EQ(p::state().clipY2, 199);
  p::DrawFilledBox(1, 0, 0, 319, 260);
  EXPECT_EQ(kit_test::CountNonZero(), 320 * 10);
}

TEST_F(KitTest, FillScreenCoversTheWholeScreen) {
  p::SetClipWindow(10, 10, 20, 20);
  // Cleared so that the flag checked below can only come from the fill. The corners lie outside
  // the 11 x 11 window, which FillScreen ignores.
  p::state().dirty = false;
  p::FillScreen(7);
  EXPECT_EQ(Pixel(0, 0), 7);
  EXPECT_EQ(Pixel(319, 199), 7);
  EXPECT_TRUE(p::state().dirty);
}
