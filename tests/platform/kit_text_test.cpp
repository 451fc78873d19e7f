// Text in the current font, and the text screen on standard output.
#include "platform/state.h"
#include "tests/platform/support/kit_fixture.h"

using kit_test::KitTest;
using kit_test::Pixel;
using kit_test::Region;
using Rows = std::vector<std::string>;
namespace p = platform;

namespace {

// A font of 3 x 2 cells. Glyph 'A' sets bits beyond the width and rows
// beyond the height, which must not show.
p::FontRecord SmallFont() {
  p::FontRecord f{};
  f[0] = 3;
  f[1] = 2;
  auto glyph = [&](int c, std::initializer_list<uint8_t> rows) {
    int r = 0;
    for (uint8_t bits : rows) f[static_cast<size_t>(2 + 16 * c + r++)] = bits;
  };
  glyph('A', {0b10111111, 0b01000000, 0xFF});
  glyph('B', {0b11100000, 0b00100000});
  glyph(0xA4, {0b01000000, 0b10100000});  // ñ in code page 850
  return f;
}

}  // namespace

TEST_F(KitTest, DrawTextPaintsOpaqueCellsFromTheLeftmostBit) {
  p::SetFont(SmallFont());
  p::FillScreen(9);
  p::DrawText(1, 2, std::string("AB") + '\xA4', 1, 1);
  EXPECT_EQ(Region(0, 0, 11, 4), (Rows{
                                     "99999999999",
                                     "9121111212"
                                     "9",
                                     "9212221121"
                                     "9",
                                     "99999999999",
                                 }));
  EXPECT_TRUE(p::state().dirty);
}

TEST_F(KitTest, DrawTextIsClippedAndUsesTheMode) {
  p::SetFont(SmallFont());
  p::SetClipWindow(2, 0, 3, 5);
  p::DrawText(1, 2, "BB", 0, 0);
  EXPECT_EQ(Region(0, 0, 6, 3), (Rows{"..11..", "..12..", "......"}));
  p::EnterGraphicsMode();
  p::FillScreen(3);
  p::DrawText(1, 2, "B", 0, 0, p::DrawMode::kXor);
  EXPECT_EQ(Region(0, 0, 3, 2), (Rows{"222", "112"}));
}

TEST_F(KitTest, DrawTextStopsAt1024Pixels) {
  p::FontRecord f{};
  f[0] = 8;
  f[1] = 1;
  f[2 + 16 * 'x'] = 0xFF;
  p::SetFont(f);
  // 200 cells of 8 pixels from x = -1000: only the first 128 cells (1024
  // pixels) are drawn, so the text ends at x = 23.
  p::DrawText(5, 0, std::string(200, 'x'), -1000, 0);
  EXPECT_EQ(Pixel(23, 0), 5);
  EXPECT_EQ(Pixel(24, 0), 0);
  EXPECT_EQ(kit_test::CountNonZero(), 24);
}

TEST_F(KitTest, DrawTextWithoutAFontDrawsNothing) {
  p::DrawText(1, 2, "AB", 0, 0);
  EXPECT_EQ(kit_test::CountNonZero(), 0);
}

TEST(TextScreen, WritesCodePage850AsUtf8) {
  ::testing::internal::CaptureStdout();
  p::TextWrite(
      "Adi\xA2s, \xA8"
      "amigo?\r\n");
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "Adi\xC3\xB3s, \xC2\xBF"
            "amigo?\r\n");
}
