#include "tests/travel/support/travel_fixture.h"

#include <vector>

#include "data/shared.h"
#include "data/sprite_bundle.h"
#include "game/participants.h"
#include "platform/sound.h"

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
      platform::DrawPoint(1, c, x, y);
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
  platform::state().data_dir = dir_.string();
  platform::state().user_dir = dir_.string();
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
