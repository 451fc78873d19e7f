// Frames, panels and number fields as they appear on the screen.
#include <gtest/gtest.h>

#include "platform/kit/kit.h"
#include "support/screen_fixture.h"
#include "toolkit/frames.h"

namespace {

using testkit::ScreenTest;

// Draws bevels, frames, panels and number boxes at fixed coordinates, then reads back single
// pixels or colour counts, so an edge that moves by one pixel fails. Colours are palette indices:
// 15 for light edges, 8 for dark ones, 7 for grey faces, and kGround where nothing was drawn. The
// caption tests compare strings and draw nothing. The last test puts the widgets on one screen and
// compares it with a stored picture.
class Frames : public ScreenTest {};

struct BevelCase {
  int style;
  int topLeft, bottomRight;  // edge colours
  // When false, the inside must still show the ground, as the bevel draws its edges only.
  bool greyFace;
};

TEST_F(Frames, BevelStylesColourEdgesCornersAndFace) {
  const BevelCase cases[] = {
      {1, 15, 8, false},
      {10, 15, 8, true},
      {0, 8, 15, false},
      {2, 8, 15, false},
      {5, 0, 0, false},
  };
  for (const BevelCase& c : cases) {
    SCOPED_TRACE(c.style);
    // Repainting wipes the previous case: the grey face of style 10 would otherwise still be there
    // when style 0 expects bare ground.
    platform::FillScreen(kGround);
    toolkit::Bevel(10, 20, 30, 40, static_cast<toolkit::Edge>(c.style));
    EXPECT_EQ(Pixel(15, 20), c.topLeft);      // top
    EXPECT_EQ(Pixel(10, 30), c.topLeft);      // left
    EXPECT_EQ(Pixel(15, 40), c.bottomRight);  // bottom
    EXPECT_EQ(Pixel(30, 30), c.bottomRight);  // right
    EXPECT_EQ(Pixel(10, 20), c.topLeft);      // top-left corner
    EXPECT_EQ(Pixel(30, 40), c.bottomRight);
    EXPECT_EQ(Pixel(10, 40), 24);  // where light and dark meet
    EXPECT_EQ(Pixel(30, 20), 24);
    EXPECT_TRUE(Filled(11, 21, 29, 39, c.greyFace ? 7 : kGround));
    EXPECT_EQ(Pixel(9, 20), kGround);
    EXPECT_EQ(Pixel(31, 40), kGround);
  }
}

TEST_F(Frames, EtchedFrameIsDarkThenLightAtTopLeftAndLightOutsideDarkAtBottomRight) {
  // The samples fit a dark rectangle (10, 10)-(49, 29) and a light one shifted by one pixel to
  // (11, 11)-(50, 30).
  toolkit::EtchedFrame(10, 10, 50, 30);
  EXPECT_EQ(Pixel(20, 10), 8);
  EXPECT_EQ(Pixel(20, 11), 15);
  EXPECT_EQ(Pixel(10, 20), 8);
  EXPECT_EQ(Pixel(11, 20), 15);
  EXPECT_EQ(Pixel(20, 29), 8);
  EXPECT_EQ(Pixel(20, 30), 15);
  EXPECT_EQ(Pixel(49, 20), 8);
  EXPECT_EQ(Pixel(50, 20), 15);
  EXPECT_EQ(Pixel(20, 20), kGround);
}

TEST_F(Frames, LabelPanelCentresItsTextOnColourOne) {
  toolkit::LabelPanel(10, 10, 70, 24, "DMA");
  // dx = N((70 - 18 - 10) / 2) = 21, dy = N((14 - 10) / 2) = 2.
  EXPECT_EQ(Pixel(11, 11), 1);
  EXPECT_EQ(Pixel(10, 10), 8);  // sunken
  EXPECT_EQ(Pixel(70, 24), 15);
  // Three cells of 6 pixels from x = 10 + 21 fill 31 to 48. Equal counts there and over the whole
  // inside mean no text pixel lies outside those cells.
  EXPECT_EQ(CountColour(31, 12, 48, 19, 18), CountColour(11, 11, 69, 23, 18));
  EXPECT_GT(CountColour(31, 12, 48, 19, 18), 10);
  EXPECT_EQ(Pixel(31, 12), 1);  // "D" starts one row down in its cell
  EXPECT_EQ(Pixel(31, 13), 18);
}

TEST_F(Frames, NumberBoxRightAlignsTheNumberInItsBox) {
  toolkit::NumberBox(10, 10, 4, 7);
  // Box (10, 10)-(37, 19), sunken; "   7" at x = 12: the 7 in the fourth cell.
  EXPECT_EQ(Pixel(10, 10), 8);
  EXPECT_EQ(Pixel(37, 19), 15);
  EXPECT_EQ(Pixel(38, 19), kGround);
  EXPECT_EQ(CountColour(11, 11, 29, 18, 0), 0);
  // The fourth cell starts at 12 + 3 * 6 = 30.
  EXPECT_EQ(Pixel(30, 11), 0);  // top row of "7"
  EXPECT_EQ(Pixel(34, 11), 0);
  EXPECT_TRUE(Filled(11, 11, 29, 18, 7));
}

TEST_F(Frames, NumberBoxLitIsWhiteOn152) {
  toolkit::NumberBoxLit(10, 10, 2, 42);
  EXPECT_EQ(CountColour(11, 11, 36, 18, 7), 0);
  EXPECT_GT(CountColour(12, 10, 23, 17, 15), 10);
  EXPECT_EQ(Pixel(11, 18), 152);
  EXPECT_EQ(CountColour(12, 10, 23, 17, 0), 0);
}

TEST_F(Frames, NumbersTooWideForTheirBoxAreCutToIt) {
  // A box for n digits ends at x + 6n + 3, here 25, so column 26 is the first outside it.
  toolkit::NumberBox(10, 10, 2, 12345);
  // Only "12" is drawn: nothing spills past the box.
  EXPECT_EQ(CountColour(26, 0, 80, 30, 0), 0);
  toolkit::NumberBox(10, 40, 3, -5);
  EXPECT_GT(CountColour(18, 40, 29, 47, 0), 5);  // " -5"
}

// Each side gets (width - length) / 2 blanks, rounded down. "Opciones" in 21 gets 6 and 6, so the
// result is 20 long, one short of the width.
TEST_F(Frames, CentreTextPadsEquallyAndCutsWhatDoesNotFit) {
  struct Case {
    const char* text;
    int width;
    const char* want;
  };
  const Case cases[] = {
      {"Jugar", 21, "        Jugar        "},
      {"Opciones", 21, "      Opciones      "},
      {"  Ok  ", 6, "  Ok  "},
      {"Ok", 3, "Ok"},
      {"Salir del juego", 5, "Salir"},
      {"", 4, "    "},
      {"abc", -3, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(toolkit::CentreText(c.text, c.width), c.want) << c.text << " " << c.width;
}

// The hot index counts in the text without its marks, centring blanks included: "&CONTINUAR" in 15
// gets (15 - 9) / 2 = 3 blanks, so hot is 3. A doubled mark stands for a plain "&", and one at the
// end stays as text.
TEST_F(Frames, CaptionsKeepTheirHotLetterWhereTheMarkStands) {
  struct Case {
    const char* marked;
    int width;  // 0: not centred
    const char* text;
    size_t hot;
  };
  const Case cases[] = {
      {"&Jugar", 0, "Jugar", 0},
      {"S&uperficies", 0, "Superficies", 1},
      {"INTERR&UPCI\xE0N 10", 0, "INTERRUPCI\xE0N 10", 6},
      {"&CONTINUAR", 15, "   CONTINUAR   ", 3},
      {"&Ok", 8, "   Ok   ", 3},
      {"Sal &y entra &otra", 0, "Sal y entra otra", 4},  // the first mark counts
      {"R&&D", 0, "R&D", std::string::npos},
      {"Sin marca", 0, "Sin marca", std::string::npos},
      {"Fin&", 0, "Fin&", std::string::npos},
  };
  for (const Case& c : cases) {
    // CentreCaption keeps the mark in its result, so ReadCaption can still find it after the
    // padding.
    const std::string marked = c.width ? toolkit::CentreCaption(c.marked, c.width) : c.marked;
    const toolkit::Caption got = toolkit::ReadCaption(marked);
    EXPECT_EQ(got.text, c.text) << c.marked;
    EXPECT_EQ(got.hot, c.hot) << c.marked;
  }
}

TEST_F(Frames, GoldenFramesAndFields) {
  platform::FillScreen(7);
  toolkit::Bevel(10, 10, 60, 40, toolkit::Edge::kRaised);
  toolkit::Bevel(70, 10, 120, 40, toolkit::Edge::kSunken);
  toolkit::Bevel(130, 10, 180, 40, toolkit::Edge::kRaisedFace);
  toolkit::Bevel(190, 10, 240, 40, static_cast<toolkit::Edge>(5));
  toolkit::EtchedFrame(10, 50, 120, 100);
  // Drawn after the etched frame because it covers part of that frame's top edge at y = 50.
  toolkit::LabelPanel(20, 44, 110, 56, "PUERTO");
  toolkit::NumberBox(140, 60, 4, 7);
  toolkit::NumberBoxLit(140, 80, 5, 12500);
  ExpectGolden("frames");
}

}  // namespace
