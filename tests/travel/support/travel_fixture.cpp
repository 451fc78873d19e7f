#include "tests/travel/support/travel_fixture.h"

#include <cstdlib>
#include <fstream>
#include <vector>

#include "data/country_index.h"
#include "data/font_file.h"
#include "data/palette_file.h"
#include "data/picture.h"
#include "data/state.h"
#include "data/sprite_bundle.h"
#include "game/state.h"
#include "platform/backend.h"
#include "platform/png_file.h"
#include "platform/sound.h"
#include "platform/state.h"

namespace travel_test {

bool PlaneOpaque(int x, int y) {
  if (x == 0 || y == 0 || x == 16 || y == 16) return false;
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
      int c = 16 + (x * 7 + y * 13) % 180;
      platform::DrawPoint(c, x, y);
    }
}

void TravelTest::SetUp() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  dir_ = std::filesystem::path(TROTAMAPA_BINARY_DIR) / "test_files" /
         (std::string("travel.") + info->test_suite_name() + "." + info->name());
  std::filesystem::remove_all(dir_);
  std::filesystem::create_directories(dir_);
  platform::ResetState();
  data::ResetState();
  game::ResetState();
  platform::state().dataDir = dir_.string();
  platform::state().userDir = dir_.string();
  std::vector<platform::Image> planes;
  for (int k = 1; k <= data::kAeroplanes; ++k) planes.push_back(PlanePicture(k));
  data::WriteBundle((dir_ / "AVIONES.DBG").string(), planes,
                    std::vector<int>(data::kAeroplanes, data::kAeroplaneSlot));
  platform::EnterGraphicsMode();
  platform::SoundLogEnable(true);
}

void TravelTest::TearDown() {
  platform::SoundLogEnable(false);
  platform::ResetState();
  data::ResetState();
  game::ResetState();
  if (!HasFailure()) std::filesystem::remove_all(dir_);
}

}  // namespace travel_test

namespace travel_test {

namespace fs = std::filesystem;

void LoadWorld() {
  platform::state().dataDir = (fs::path(TROTAMAPA_SOURCE_DIR) / "assets").string();
  data::LoadCountryIndex();
  data::LoadPanelPalette();
  data::LoadFont();
  platform::SetFont(data::state().font);
  data::ShowPicture("PLANISF.000", 1);
  platform::PaletteSet(data::state().panelPalette, 0, 255);
}

void StartReplay(const fs::path& dir, const std::string& script) {
  platform::ResetState();
  const fs::path file = dir / "script.txt";
  std::ofstream(file, std::ios::binary) << script;
  platform::state().backend = platform::MakeBackend("headless", {file.string(), ""});
  platform::state().backendOpen = platform::state().backend->Open();
  platform::state().dataDir = dir.string();
  platform::state().userDir = dir.string();
  platform::EnterGraphicsMode();
  platform::SoundLogEnable(true);
}

Frame ReadShot(const fs::path& png) {
  Frame f{};
  platform::IndexedPicture pic;
  EXPECT_TRUE(platform::ReadPng(png.string(), pic)) << png;
  if (pic.pixels.size() == f.size()) std::copy(pic.pixels.begin(), pic.pixels.end(), f.begin());
  return f;
}

void ExpectGolden(const std::string& name, const Frame& frame) {
  const fs::path golden = fs::path(TROTAMAPA_SOURCE_DIR) / "tests/golden/travel" / (name + ".png");
  const platform::Palette view =
      data::ReadPalette((fs::path(TROTAMAPA_SOURCE_DIR) / "assets/PANEL.PAL").string());
  const char* update = std::getenv("UPDATE_GOLDEN");
  if (update && std::string(update) == "1") {
    fs::create_directories(golden.parent_path());
    ASSERT_TRUE(platform::WritePng(golden.string(), frame.data(), platform::kWidth, platform::kHeight, view.data()));
    return;
  }
  platform::IndexedPicture want;
  ASSERT_TRUE(platform::ReadPng(golden.string(), want))
      << golden << " is missing; make it with UPDATE_GOLDEN=1 and look at it";
  ASSERT_EQ(want.pixels.size(), frame.size());
  int differ = 0, first = -1;
  for (size_t i = 0; i < frame.size(); ++i)
    if (want.pixels[i] != frame[i]) {
      if (first < 0) first = static_cast<int>(i);
      ++differ;
    }
  if (differ == 0) return;
  const fs::path actual = fs::path(TROTAMAPA_BINARY_DIR) / "golden_actual/travel" / (name + ".png");
  fs::create_directories(actual.parent_path());
  platform::WritePng(actual.string(), frame.data(), platform::kWidth, platform::kHeight, view.data());
  ADD_FAILURE() << name << ": " << differ << " pixels differ from the golden, first at ("
                << first % platform::kWidth << ", " << first / platform::kWidth << "); see " << actual;
}

std::vector<std::string> SoundRequests() {
  std::vector<std::string> out;
  for (const auto& c : platform::SoundLog())
    if (c.text.rfind("status", 0) != 0) out.push_back(c.text);
  return out;
}

}  // namespace travel_test
