// The note the window shows over its picture: its texts and its pixels.
#include "platform/kit/screen_note.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenNote, Texts) {
  const struct {
    int step;
    bool muted;
    const char* note;
  } cases[] = {{10, false, "Volumen 100%"}, {6, false, "Volumen 60%"}, {0, false, "Volumen 0%"}, {6, true, "Silencio"}};
  for (const auto& c : cases) EXPECT_EQ(platform::VolumeNote(c.step, c.muted), c.note);
  EXPECT_EQ(platform::ScreenshotNote(true), "Captura guardada");
  EXPECT_EQ(platform::ScreenshotNote(false), "No se pudo guardar la captura");
}

// White ink exactly where the font's glyph bits are, a dark box around.
TEST(ScreenNote, TheFontsGlyphsOnADarkBox) {
  platform::FontRecord font{};
  font[0] = 6, font[1] = 10;
  for (int r = 0; r < 10; ++r) font[2 + 16 * 'I' + r] = 0x20;  // a bar in column 2
  font[2 + 16 * '-' + 4] = 0xFC;                               // a dash of 6 in row 4
  const platform::ScreenNote n = platform::MakeScreenNote("I-", font);
  ASSERT_EQ(n.width, 2 * 6 + 6);
  ASSERT_EQ(n.height, 10 + 6);
  int ink = 0;
  for (int y = 0; y < n.height; ++y)
    for (int x = 0; x < n.width; ++x) {
      const uint32_t p = n.argb[static_cast<size_t>(y * n.width + x)];
      const bool bar = x == 3 + 2 && y >= 3 && y < 13, dash = x >= 9 && x < 15 && y == 7;
      EXPECT_EQ(p, bar || dash ? 0xFFFFFFFFu : 0xD8000000u) << x << "," << y;
      ink += p == 0xFFFFFFFFu;
    }
  EXPECT_EQ(ink, 10 + 6);
  EXPECT_EQ(platform::MakeScreenNote("I-", platform::FontRecord{}).width, 0) << "no font yet";
  EXPECT_EQ(platform::MakeScreenNote("", font).width, 0);
}

}  // namespace
