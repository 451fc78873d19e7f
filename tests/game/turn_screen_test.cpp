// The dashboard with texts longer than their boxes: they are cut, and the
// boxes around them stay whole.
#include <gtest/gtest.h>

#include "data/country_index.h"
#include "data/font_file.h"
#include "data/state.h"
#include "game/country_list.h"
#include "game/state.h"
#include "game/turn_screen.h"
#include "platform/kit/kit.h"
#include "platform/platform.h"
#include "platform/state.h"
#include "tests/game/support/scratch.h"

namespace {

int Pixel(int x, int y) { return platform::state().frame[static_cast<size_t>(y * platform::kWidth + x)]; }

class Dashboard : public gametest::ScratchTest {
 protected:
  void SetUp() override {
    ScratchTest::SetUp();
    platform::state().dataDir = std::string(TROTAMAPA_SOURCE_DIR) + "/assets";
    platform::EnterGraphicsMode();
    data::LoadFont();
    platform::SetFont(data::state().font);
    data::LoadCountryIndex();
    for (int f = 1; f <= 15; ++f) data::state().config.flags[f] = 1;
    data::state().config.failureLimit = 3;
    game::StartGame(1);
  }
};

TEST_F(Dashboard, LongTextsAreCutToTheirBoxes) {
  game::Participant& r = game::state().participants[1];
  r.name = "ABCDEFGHIJKL";
  game::state().listNames[r.currentCountry.value] = "UN NOMBRE DE PAIS DEMASIADO LARGO";
  r.points = 123456;
  platform::FillScreen(3);
  game::DrawDashboard(1);
  EXPECT_EQ(game::NameInBox(r.name), "ABCDEFGH");
  EXPECT_EQ(game::NameX(1, r.name), 1);
  // The name box's ground (97) stays inside (0, 49)-(49, 60).
  for (int y = 50; y <= 59; ++y)
    for (int x = 50; x < 110; ++x) ASSERT_NE(Pixel(x, y), 97) << x << "," << y;
  // The country name box keeps its right edge.
  for (int y = 41; y <= 59; ++y) EXPECT_EQ(Pixel(319, y), 8) << y;
  // The points box keeps its right edge too.
  for (int y = 1; y <= 38; ++y) EXPECT_EQ(Pixel(182, y), 8) << y;
}

}  // namespace
