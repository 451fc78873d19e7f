// Keys as the program receives them: the named extended keys, typed
// Spanish characters in code page 850, and where the screen sits in a
// resized window.
#include <gtest/gtest.h>

#include "platform/input/key_names.h"
#include "platform/kit/view_rect.h"

namespace {

using platform::Key;

struct NamedCase {
  const char* name;
  int ch, scan;
};

TEST(KeyNames, NamedKeysGiveBiosCodes) {
  const NamedCase cases[] = {
      {"Enter", 13, 0x1C},
      {"Esc", 27, 0x01},
      {"Tab", 9, 0x0F},
      {"Backspace", 8, 0x0E},
      {"Space", ' ', 0x39},
      {"Up", 0, 0x48},
      {"Down", 0, 0x50},
      {"Left", 0, 0x4B},
      {"Right", 0, 0x4D},
      {"Home", 0, 0x47},
      {"End", 0, 0x4F},
      {"PgUp", 0, 0x49},
      {"PgDn", 0, 0x51},
      {"Ins", 0, 0x52},
      {"Del", 0, 0x53},
      {"F1", 0, 0x3B},
      {"F2", 0, 0x3C},
      {"F3", 0, 0x3D},
      {"F4", 0, 0x3E},
      {"F5", 0, 0x3F},
      {"F6", 0, 0x40},
      {"F7", 0, 0x41},
      {"F8", 0, 0x42},
      {"F9", 0, 0x43},
      {"F10", 0, 0x44},
      {"enter", 13, 0x1C},
      {"pgdn", 0, 0x51},
  };
  for (const NamedCase& c : cases) {
    auto k = platform::NamedKey(c.name);
    // ASSERT stops the test here, because the lines below dereference the result and an unknown
    // name gives an empty one.
    ASSERT_TRUE(k) << c.name;
    EXPECT_EQ(k->ch, c.ch) << c.name;
    EXPECT_EQ(k->scan, c.scan) << c.name;
  }
  // The whole name has to match: F11 and Enterx begin with the valid names F1 and Enter and still
  // give nothing. A plain letter such as a is not a name either; CharKey covers those.
  for (const char* bad : {"", "F11", "F0", "Return", "a", "Enterx"}) EXPECT_FALSE(platform::NamedKey(bad)) << bad;
}

struct CharCase {
  char32_t c;
  int ch, scan;
};

TEST(KeyNames, TypedCharactersBecomeCodePage850) {
  // The expected character is the code page 850 byte, not the code point: á is U+00E1 but gives
  // 0xA0. The two cases of a letter share a scan code, 0x1E for a and A, 0x27 for ñ and Ñ, while
  // the accented vowels carry scan 0.
  const CharCase cases[] = {
      {U'a', 'a', 0x1E},
      {U'A', 'A', 0x1E},
      {U'z', 'z', 0x2C},
      {U'1', '1', 0x02},
      {U'0', '0', 0x0B},
      {U' ', ' ', 0x39},
      {U'?', '?', 0x35},
      {U'ñ', 0xA4, 0x27},
      {U'Ñ', 0xA5, 0x27},
      {U'á', 0xA0, 0},
      {U'é', 0x82, 0},
      {U'í', 0xA1, 0},
      {U'ó', 0xA2, 0},
      {U'ú', 0xA3, 0},
      {U'ü', 0x81, 0},
      {U'Ü', 0x9A, 0},
      {U'É', 0x90, 0},
      {U'¿', 0xA8, 0x0D},
      {U'¡', 0xAD, 0x0D},
      {U'Á', 0xB5, 0},
      {U'Í', 0xD6, 0},
      {U'Ó', 0xE0, 0},
      {U'Ú', 0xE9, 0},
  };
  for (const CharCase& c : cases) {
    auto k = platform::CharKey(c.c);
    ASSERT_TRUE(k) << static_cast<uint32_t>(c.c);
    EXPECT_EQ(k->ch, c.ch) << static_cast<uint32_t>(c.c);
    EXPECT_EQ(k->scan, c.scan) << static_cast<uint32_t>(c.c);
  }
  // Line feed and escape are refused here although NamedKey gives codes for Enter and Esc; the
  // euro sign and 漢 have no place in code page 850.
  for (char32_t bad : {U'\n', U'\x7f', U'€', U'\x1b', U'漢'}) EXPECT_FALSE(platform::CharKey(bad));
}

TEST(KeyNames, DecodesUtf8AndRejectsBrokenBytes) {
  EXPECT_EQ(platform::DecodeUtf8("ÑANDÚ"), std::u32string(U"ÑANDÚ"));
  // Empty text decodes to an empty string, which is a success and differs from the empty result
  // for the broken bytes below.
  EXPECT_EQ(platform::DecodeUtf8(""), std::u32string());
  EXPECT_FALSE(platform::DecodeUtf8("\xC3"));   // cut short
  EXPECT_FALSE(platform::DecodeUtf8("\xC3("));  // bad continuation
  EXPECT_FALSE(platform::DecodeUtf8("\xFF"));
}

TEST(ScreenView, LetterboxKeepsFourToThreeAsLargeAsFitsOrWholeColumns) {
  using platform::Scaling;
  struct Case {
    Scaling scaling;
    int ww, wh, x, y, w, h;
  };
  // The 320 x 200 screen is shown at 4 to 3, so a whole factor n needs 320n x 240n. In 1001 x 607
  // a factor of 3 would need 720 rows, so 2 is taken: 640 x 480, at (1001 - 640) / 2 = 180 and
  // (607 - 480) / 2 = 63. kFit uses the full height there, and 607 * 4 / 3 gives 809 columns.
  const Case cases[] = {
      {Scaling::kFit, 960, 720, 0, 0, 960, 720},        // the first window: exactly 3 x 320 wide
      {Scaling::kFit, 1920, 1080, 240, 0, 1440, 1080},  // full HD: the whole height
      {Scaling::kFit, 1001, 607, 96, 0, 809, 607},      // rounded to the nearest row, within the window
      {Scaling::kFit, 1000, 800, 0, 25, 1000, 750},
      {Scaling::kFit, 960, 1400, 0, 340, 960, 720},
      {Scaling::kFit, 300, 200, 17, 0, 266, 200},
      {Scaling::kWhole, 960, 720, 0, 0, 960, 720},
      {Scaling::kWhole, 1920, 1080, 320, 60, 1280, 960},  // 4 x 320, bars all round
      {Scaling::kWhole, 1001, 607, 180, 63, 640, 480},
      {Scaling::kWhole, 1000, 800, 20, 40, 960, 720},
      {Scaling::kWhole, 300, 200, 17, 0, 266, 199},  // smaller than 320: just fit
  };
  for (const Case& c : cases) {
    platform::ViewRect v = platform::ScreenView(c.ww, c.wh, c.scaling);
    SCOPED_TRACE(std::to_string(c.ww) + "x" + std::to_string(c.wh) + (c.scaling == Scaling::kWhole ? " whole" : ""));
    EXPECT_EQ(v.x, c.x);
    EXPECT_EQ(v.y, c.y);
    EXPECT_EQ(v.w, c.w);
    EXPECT_EQ(v.h, c.h);
  }
}

TEST(ScreenView, WindowPositionsMapToPixelsAndClampInTheBars) {
  platform::ViewRect v = platform::ScreenView(1920, 1080, platform::Scaling::kWhole);  // (320, 60) 1280 x 960
  int px = -1, py = -1;
  platform::WindowToScreen(v, 320, 60, px, py);
  EXPECT_EQ(px, 0);
  EXPECT_EQ(py, 0);
  // One screen pixel covers 4 x 4.8 window units here, and the division must drop the fraction:
  // 1279.5 / 4 is 319.875, which rounding would turn into column 320, off the screen.
  platform::WindowToScreen(v, 320 + 1279.5, 60 + 959.5, px, py);
  EXPECT_EQ(px, 319);
  EXPECT_EQ(py, 199);
  platform::WindowToScreen(v, 320 + 4 * 100 + 3.9, 60 + 4.8 * 50 + 4.7, px, py);
  EXPECT_EQ(px, 100);
  EXPECT_EQ(py, 50);
  // The row works out at (1079 - 60) / 4.8 = 212 and is clamped to 199; the column lies left of
  // the view and becomes 0.
  platform::WindowToScreen(v, 5, 1079, px, py);  // in the bars
  EXPECT_EQ(px, 0);
  EXPECT_EQ(py, 199);
  platform::WindowToScreen(v, 1919, 2, px, py);
  EXPECT_EQ(px, 319);
  EXPECT_EQ(py, 0);
}

}  // namespace
