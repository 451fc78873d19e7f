// The pictures and sprite bundles, read back through the game's readers:
// their format, their sizes against the places the screens draw them, and
// the colours they may use.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/gif_writer.h"
#include "data/sprite_bundle.h"
#include "tests/assets/support.h"

namespace {

using assettest::kAssets;
using assettest::ReadAsset;

constexpr int kKey = 255;

bool WorldEntry(int i) { return (i >= 100 && i <= 133) || (i >= 153 && i <= 204); }

std::vector<uint8_t> Pixels(const platform::Image& img) { return {img.begin() + 4, img.end()}; }

TEST(Pictures, AreGif87aWithOneGlobalTable) {
  struct Case {
    const char* file;
    int height;
  };
  for (Case c : {Case{"INTRO.000", 200}, Case{"QX7LOGO.000", 178}, Case{"ZQ.000", 200}}) {
    SCOPED_TRACE(c.file);
    auto raw = ReadAsset(c.file);
    ASSERT_GT(raw.size(), 13u + 768u);
    EXPECT_EQ(std::string(raw.begin(), raw.begin() + 6), "GIF87a");
    EXPECT_EQ(raw[10] & 0x87, 0x87) << "global table of 256 entries";
    EXPECT_EQ(raw[12], 0) << "aspect byte";
    ASSERT_EQ(raw[13 + 768], ',');
    EXPECT_EQ(raw[13 + 768 + 9] & 0xC0, 0) << "no local table, not interlaced";
    data::GifPicture p = data::ReadGif(kAssets + c.file);
    EXPECT_EQ(p.width, 320);
    EXPECT_EQ(p.height, c.height);
    EXPECT_GE(std::set<uint8_t>(p.pixels.begin(), p.pixels.end()).size(), 64u) << "a real picture, not a plate";
  }
}

TEST(Pictures, LogoIsDrawnInThePanelPalette) {
  data::GifPicture logo = data::ReadGif(kAssets + "QX7LOGO.000");
  auto pal = ReadAsset("PANEL.PAL");
  ASSERT_EQ(logo.table.size(), 768u);
  EXPECT_TRUE(std::vector<uint8_t>(logo.table.begin(), logo.table.end()) == pal)
      << "the logo's table is the panel palette, so its levels stay 0..63";
  // It stops above the two text lines (rows 180..199) that the menu draws
  // before it, and never uses the map's or flags' entries, which change
  // with the world data, nor the key colour.
  EXPECT_LT(logo.height, 180);
  for (uint8_t v : logo.pixels) {
    ASSERT_FALSE(WorldEntry(v)) << int(v);
    ASSERT_NE(v, kKey);
  }
  // Its last row is the grey face the menu's text lines stand on.
  for (int x = 0; x < 320; ++x) ASSERT_EQ(logo.pixels[(logo.height - 1) * 320 + x], 7) << x;
}

TEST(Pictures, IntroAndFarewellCarryTheirOwnEightBitTables) {
  for (const char* f : {"INTRO.000", "ZQ.000"}) {
    data::GifPicture p = data::ReadGif(kAssets + f);
    bool above63 = false;
    for (uint8_t v : p.table) above63 |= v > 63;
    EXPECT_TRUE(above63) << f << ": 8-bit levels, divided by 4 when shown";
  }
}

TEST(GraphicsBundle, SlotsHoldImagesThatFitTheirPlaces) {
  ASSERT_EQ(ReadAsset("GRAFICOS.DBG").size(), static_cast<size_t>(data::kGraphicsBytes));
  auto images = data::ReadBundle(kAssets + "GRAFICOS.DBG",
                                 std::vector<int>(data::kGraphicsSlots.begin(), data::kGraphicsSlots.end()));
  ASSERT_EQ(images.size(), 10u);
  // Portraits: 50 x 48, clear (key) corners, four different travellers.
  std::set<std::vector<uint8_t>> faces;
  for (int k = 0; k < 4; ++k) {
    const auto& img = images[k];
    EXPECT_EQ(data::BlockWidth(img), 50);
    EXPECT_EQ(data::BlockHeight(img), 48);
    auto px = Pixels(img);
    EXPECT_EQ(px[0], kKey);
    EXPECT_EQ(px[49], kKey);
    int opaque = 0;
    for (uint8_t v : px) {
      opaque += v != kKey;
      ASSERT_FALSE(WorldEntry(v));
    }
    EXPECT_GT(opaque, 50 * 48 * 2 / 5) << "portrait " << k + 1;
    faces.insert(px);
  }
  EXPECT_EQ(faces.size(), 4u);
  // Picture buttons are drawn whole, so they hold no key colour.
  for (int k = 4; k < 10; ++k)
    for (uint8_t v : Pixels(images[k])) ASSERT_NE(v, kKey) << "image " << k + 1;
  // The exit button at (285, 3) (284, 2 on the turn screen), with its bevel
  // 5 pixels wider and taller, stays on screen and above the dashboard's
  // country name box (row 40).
  EXPECT_LE(285 + data::BlockWidth(images[4]) + 5, 319);
  EXPECT_LE(3 + data::BlockHeight(images[4]) + 5, 39);
  // Music at (10, 140) and effects at (58, 140) of the sound setup: the
  // first button's bevel ends before the second, both above row 196.
  for (int k = 5; k < 9; ++k) {
    EXPECT_LE(10 + data::BlockWidth(images[k]) + 5, 57);
    EXPECT_LE(140 + data::BlockHeight(images[k]) + 5, 195);
  }
  EXPECT_NE(Pixels(images[5]), Pixels(images[7])) << "effects on and off differ";
  EXPECT_NE(Pixels(images[6]), Pixels(images[8])) << "music on and off differ";
  // The joker at (144, 14) of the question window (77, 33)-(241, 166):
  // inside its client frame and above the message panel (window row 34).
  EXPECT_LE(77 + 144 + data::BlockWidth(images[9]) + 5, 241 - 2);
  EXPECT_LE(14 + data::BlockHeight(images[9]) + 5, 34);
}

TEST(AeroplaneBundle, EightPlanesPointingTheirWays) {
  ASSERT_EQ(ReadAsset("AVIONES.DBG").size(), static_cast<size_t>(8 * data::kAeroplaneSlot));
  auto planes = data::ReadBundle(kAssets + "AVIONES.DBG", std::vector<int>(8, data::kAeroplaneSlot));
  // Slot order N, W, S, E, NW, SW, SE, NE as screen directions (y down).
  const int dir[8][2] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}, {-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE(k + 1);
    const auto& img = planes[k];
    const int w = data::BlockWidth(img), h = data::BlockHeight(img);
    EXPECT_LE(w, 17);
    EXPECT_LE(h, 17);
    auto px = Pixels(img);
    EXPECT_EQ(px[0], kKey);
    EXPECT_EQ(px[w * h - 1], kKey);
    // The wings sit behind the middle, so the plane's weight lies on the
    // tail's side: opposite the heading.
    double cx = 0, cy = 0;
    int n = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (px[y * w + x] != kKey) cx += x - (w - 1) / 2.0, cy += y - (h - 1) / 2.0, ++n;
    ASSERT_GT(n, 30);
    EXPECT_LT((cx * dir[k][0] + cy * dir[k][1]) / n, -0.2);
  }
}

}  // namespace
