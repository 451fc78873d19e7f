/*
 * Builds the screen, files and program state that the travel tests run on. SetUp starts the
 * program on a scratch directory and puts a synthetic aeroplane bundle there, so a test can tell
 * from a pixel's colour which plane was drawn. Replay tests then call StartReplay followed by
 * LoadWorld, which points the data directory at the real assets instead.
 */
#include "tests/travel/support/travel_fixture.h"

#include <cstdlib>
#include <fstream>
#include <vector>

#include "data/country_index.h"
#include "data/font_file.h"
#include "data/palette_file.h"
#include "data/picture.h"
#include "data/sprite_bundle.h"
#include "data/state.h"
#include "game/state.h"
#include "platform/backend.h"
#include "platform/kit/png_file.h"
#include "platform/sound/sound.h"
#include "platform/state.h"
#include "tests/common/files.h"
#include "tests/common/golden.h"
#include "tests/common/program.h"
#include "tests/common/script.h"

namespace travel_test {

bool PlaneOpaque(int x, int y) {
  // The outermost ring is transparent, even where the cross or a diagonal would reach it.
  if (x == 0 || y == 0 || x == 16 || y == 16) return false;
  // Besides the cross, diagonals with x + y a multiple of 5 are opaque: (1, 4) is, (1, 1) is not.
  return x == 8 || y == 8 || (x + y) % 5 == 0;
}

platform::Image PlanePicture(int k) {
  std::string pixels;
  for (int y = 0; y < 17; ++y)
    for (int x = 0; x < 17; ++x) pixels += static_cast<char>(PlaneOpaque(x, y) ? 200 + k : 255);
  return data::MakeImage(17, 17, pixels);
}

int Pixel(int x, int y) { return platform::state().frame[static_cast<size_t>(y * platform::kWidth + x)]; }

void PaintPattern() {
  for (int y = 0; y < platform::kHeight; ++y)
    for (int x = 0; x < platform::kWidth; ++x) {
      // Colours run from 16 to 195, which also keeps them below the plane colours from 201 up.
      int c = 16 + (x * 7 + y * 13) % 180;
      platform::DrawPoint(c, x, y);
    }
}

void TravelTest::SetUp() {
  dir_ = tests::ScratchDir();
  tests::StartProgram({.headless = false, .data = dir_, .user = dir_});
  std::vector<platform::Image> planes;
  for (int k = 1; k <= data::kAeroplanes; ++k) planes.push_back(PlanePicture(k));
  data::WriteBundle((dir_ / "AVIONES.DBG").string(), planes,
                    std::vector<int>(data::kAeroplanes, data::kAeroplaneSlot));
  platform::EnterGraphicsMode();
  platform::SoundLogEnable(true);
}

void TravelTest::TearDown() { tests::EndProgram(); }

}  // namespace travel_test

namespace travel_test {

namespace fs = std::filesystem;

void LoadWorld() {
  // Must come first, since the picture below is named without a directory.
  platform::state().dataDir = (fs::path(TROTAMAPA_SOURCE_DIR) / "assets").string();
  data::LoadCountryIndex();
  data::LoadPanelPalette();
  data::LoadFont();
  platform::SetFont(data::state().font);
  data::ShowPicture("PLANISF.000", 1);
  platform::PaletteSet(data::state().panelPalette, 0, 255);
}

void StartReplay(const fs::path& dir, const std::string& script) {
  tests::StartProgram({.script = tests::WriteScript(dir, script), .data = dir, .user = dir, .resetLayers = false});
  platform::EnterGraphicsMode();
  platform::SoundLogEnable(true);
}

Frame ReadShot(const fs::path& png) {
  Frame f{};
  platform::IndexedPicture pic;
  EXPECT_TRUE(platform::ReadPng(png.string(), pic)) << png;
  // A picture of another size leaves the frame all zero.
  if (pic.pixels.size() == f.size()) std::copy(pic.pixels.begin(), pic.pixels.end(), f.begin());
  return f;
}

void ExpectGolden(const std::string& name, const Frame& frame) {
  // Read from the file, so the comparison doesn't depend on the palette currently loaded.
  const platform::Palette view = data::ReadPalette((tests::AssetsDir() / "PANEL.PAL").string());
  tests::ExpectGolden("travel/" + name, frame.data(), view);
}

std::vector<std::string> SoundRequests() { return tests::SoundRequests(); }

}  // namespace travel_test
