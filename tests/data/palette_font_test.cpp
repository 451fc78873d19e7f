/*
 * Writes the panel palette and the font, loads them back into the shared state and compares them
 * with what was written. The same files are then replaced with altered, shortened or missing ones,
 * and the fatal message has to name the file and the fault. The loaders take no path: they look
 * for a fixed name, so each case has to be written under that name before the load.
 */
#include <gtest/gtest.h>

#include "data/font_file.h"
#include "data/palette_file.h"
#include "data/state.h"
#include "tests/data/support/files.h"

namespace {

using testdata::FatalMessage;

class PaletteAndFont : public testdata::FilesTest {};

TEST_F(PaletteAndFont, PaletteRoundTripAndLimits) {
  platform::Palette p{};
  // 256 entries of three levels make 768 bytes, and the remainder keeps each level within 0..63.
  for (int i = 0; i < 768; ++i) p[i] = static_cast<uint8_t>(i % 64);
  data::WritePalette(Path("PANEL.PAL"), p);
  EXPECT_EQ(Read("PANEL.PAL").size(), 768u);
  data::LoadPanelPalette();
  EXPECT_EQ(data::state().panelPalette, p);
  // Bytes after the record are ignored.
  Write("PANEL.PAL", Read("PANEL.PAL") + "extra");
  EXPECT_EQ(data::ReadPalette(Path("PANEL.PAL")), p);

  std::string bad = std::string(p.begin(), p.end());
  // Entry 17 starts at byte 51 with its red level, so byte 52 is its green one.
  bad[3 * 17 + 1] = 70;
  Write("PANEL.PAL", bad);
  EXPECT_EQ(FatalMessage([] { data::LoadPanelPalette(); }),
            "Illegal function call: PANEL.PAL entry 17 green level 70 above 63");
  // The level of 70 is still among these 767 bytes, but the missing byte is what gets reported:
  // the length counts before the levels.
  Write("PANEL.PAL", bad.substr(0, 767));
  EXPECT_EQ(FatalMessage([] { data::LoadPanelPalette(); }), "Input past end of file: PANEL.PAL");
  Write("PANEL.PAL", "");
  EXPECT_EQ(FatalMessage([] { data::LoadPanelPalette(); }), "Input past end of file: PANEL.PAL");
  // Byte 765 is 3 * 255, the red level of the last entry. The writer keeps the same limit as the
  // reader.
  p[765] = 64;
  EXPECT_EQ(FatalMessage([&] { data::WritePalette(Path("OUT.PAL"), p); }),
            "Illegal function call: OUT.PAL entry 255 red level 64 above 63");
  std::filesystem::remove(Path("PANEL.PAL"));
  EXPECT_EQ(FatalMessage([] { data::LoadPanelPalette(); }), "File not found: PANEL.PAL");
  EXPECT_TRUE(Listing().empty()) << "neither reader nor failed writer leaves a file";
}

TEST_F(PaletteAndFont, FontRoundTripAndLimits) {
  platform::FontRecord f{};
  // The first two bytes are the character width and height. The 4096 after them may hold any
  // value.
  f[0] = 6, f[1] = 10;
  for (int i = 2; i < 4098; ++i) f[i] = static_cast<uint8_t>(i * 7);
  data::WriteFont(Path("LETRAS.SET"), f);
  data::LoadFont();
  EXPECT_EQ(data::state().font, f);
  struct Case {
    int width, height;
    const char* message;
  } cases[] = {
      {1, 1, ""},
      {8, 16, ""},
      {0, 10, "Illegal function call: LETRAS.SET character width 0 outside 1..8"},
      {9, 10, "Illegal function call: LETRAS.SET character width 9 outside 1..8"},
      {6, 0, "Illegal function call: LETRAS.SET character height 0 outside 1..16"},
      {6, 17, "Illegal function call: LETRAS.SET character height 17 outside 1..16"},
  };
  // An empty message means that the load went through, as it must at both ends of the ranges, 1 by
  // 1 and 8 by 16.
  for (const Case& c : cases) {
    f[0] = static_cast<uint8_t>(c.width), f[1] = static_cast<uint8_t>(c.height);
    Write("LETRAS.SET", std::string(f.begin(), f.end()));
    EXPECT_EQ(FatalMessage([] { data::LoadFont(); }), c.message);
  }
  // One byte short of the 4098. The height is still 17 from the last case, yet the short file is
  // reported first.
  Write("LETRAS.SET", std::string(f.begin(), f.begin() + 4097));
  EXPECT_EQ(FatalMessage([] { data::LoadFont(); }), "Input past end of file: LETRAS.SET");
  std::filesystem::remove(Path("LETRAS.SET"));
  EXPECT_EQ(FatalMessage([] { data::LoadFont(); }), "File not found: LETRAS.SET");
}

}  // namespace
