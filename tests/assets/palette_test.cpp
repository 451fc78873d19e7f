// The panel palette must keep every text readable on the ground the screens
// draw it on: a contrast ratio of at least 4.5:1 between the two colours'
// relative luminances.
#include <gtest/gtest.h>

#include "data/palette_file.h"
#include "tests/assets/support.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using assettest::ReadAsset;

// Relative luminance of one palette entry, from 0 for black to 1 for levels 63, 63, 63. The index
// must lie within the table, three bytes to an entry.
double Luminance(const std::vector<uint8_t>& pal, int index) {
  // Turns a 6-bit level into linear light by the sRGB curve. Levels 0 to 2 take the straight part,
  // as 2 / 63 = 0.032; from 3 on (0.048) the power applies.
  auto lin = [](int level) {
    double c = level / 63.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin(pal[3 * index]) + 0.7152 * lin(pal[3 * index + 1]) +
         0.0722 * lin(pal[3 * index + 2]);
}

// The order of the two colours does not matter. The 0.05 keeps the divisor above zero: black
// against white gives 1.05 / 0.05 = 21, the highest ratio.
double Contrast(const std::vector<uint8_t>& pal, int a, int b) {
  double la = Luminance(pal, a), lb = Luminance(pal, b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Pair {
  int text, ground;
  const char* where;
};

// Pairs are listed by use, so the same numbers may recur with another place to name in the failure
// message. A combination not listed here goes unchecked.
const Pair kPairs[] = {
    {0, 7, "captions, labels, window lines, grey number boxes"},
    {0, 7, "the right answer's frame and tick, the strike through a wrong one chosen"},
    {0, 7, "the money and jokers on the turn screen"},
    {4, 7, "hot letters, \"Pulsa cualquier tecla\" on the flight map"},
    {1, 7, "the menu's version line"},
    {15, 0, "the password screen, the records on black, the results"},
    {152, 7, "hot letters of radio buttons and option toggles"},
    {15, 152, "title bars, lit number boxes, highlighted list row, header of the selection"},
    {15, 4, "list title"},
    {18, 1, "label panels"},
    {0, 19, "list rows"},
    {205, 19, "marked list items"},
    {0, 23, "\"País origen:\""},
    {15, 23, "the origin's name"},
    {0, 50, "points box"},
    {0, 51, "countries box"},
    {0, 53, "answers box"},
    {0, 55, "failures box"},
    {0, 97, "participant name"},
    {0, 99, "country name"},
    {15, 134, "flight map coordinates"},
    {15, 135, "flight map names"},
    {15, 136, "flight map labels"},
    {37, 7, "records line 1"},
    {38, 7, "records line 2"},
    {39, 7, "records line 3"},
    {40, 7, "records line 4"},
    {41, 7, "records line 5"},
    {42, 7, "records line 6"},
    {43, 7, "records line 7"},
    {44, 7, "records line 8"},
    {45, 7, "records line 9"},
    {46, 7, "records line 10"},
    {11, 0, "\"PRÓXIMO PARTICIPANTE\" on black"},
    {18, 152, "marked item on the highlighted row"},
    {4, 19, "crosses of the answers list"},
    {205, 19, "ticks of the answers list"},
    {152, 19, "country lines of the answers list"},
};

TEST(PanelPalette, IsOneRecordOfSixBitLevels) {
  auto pal = ReadAsset("PANEL.PAL");
  // The size must be settled first: std::equal below takes its length from the palette read, not
  // from the raw bytes.
  ASSERT_EQ(pal.size(), 768u);
  platform::Palette read = data::ReadPalette(assettest::kAssets + "PANEL.PAL");  // checks the levels
  EXPECT_TRUE(std::equal(read.begin(), read.end(), pal.begin()));
}

TEST(PanelPalette, TextPairsAreReadable) {
  auto pal = ReadAsset("PANEL.PAL");
  // Stops before a short file is indexed: entry 205, the highest in the table, reads bytes 615 to
  // 617.
  ASSERT_EQ(pal.size(), 768u);
  for (const Pair& p : kPairs)
    EXPECT_GE(Contrast(pal, p.text, p.ground), 4.5)
        << p.text << " on " << p.ground << " (" << p.where << ")";
}

// Shapes need less contrast than text. On a face of luminance 0.5, an edge passes at 0.317 or
// darker, or at 0.775 or lighter.
TEST(PanelPalette, FrameColoursStandApartFromTheFace) {
  auto pal = ReadAsset("PANEL.PAL");
  ASSERT_EQ(pal.size(), 768u);
  // Bevel edges, focus ring and scroll track must show on the grey face.
  for (int edge : {8, 15, 10, 0})
    EXPECT_GE(Contrast(pal, edge, 7), 1.5) << edge;
  // Measured against 19, the ground of the list rows in kPairs, and not against the face's 7.
  EXPECT_GE(Contrast(pal, 238, 19), 1.5);
}

}  // namespace
