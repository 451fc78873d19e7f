// The flight map as a player sees it: a replay on the headless back end
// flies from Argentina to España over the program's own world map.
#include <gtest/gtest.h>

#include "data/sprite_bundle.h"
#include "data/state.h"
#include "platform/sound/sound.h"
#include "platform/state.h"
#include "tests/travel/support/travel_fixture.h"
#include "travel/flight_animation.h"
#include "travel/flight_map.h"

namespace {

namespace fs = std::filesystem;
using travel_test::Frame;
using travel_test::TravelTest;

constexpr int kArgentina = 10, kBrasil = 24, kChile = 36, kEspana = 85;

travel::Trip ArgentinaToSpain() {
  travel::Trip t;
  t.from = kArgentina;
  t.to = kEspana;
  t.fromName = data::state().countryNames[kArgentina];
  t.toName = data::state().countryNames[kEspana];
  t.visited = {kArgentina, kBrasil, kChile};
  return t;
}

int At(const Frame& f, int x, int y) { return f[static_cast<size_t>(y * 320 + x)]; }

void Position(int country, int& x, int& y) {
  x = data::state().mapPositions[country][1];
  y = data::state().mapPositions[country][2];
}

// The ring of a radius-1 circle in colour c around (x, y).
bool Ringed(const Frame& f, int x, int y, int c) {
  return At(f, x - 1, y) == c && At(f, x + 1, y) == c && At(f, x, y - 1) == c && At(f, x, y + 1) == c;
}

TEST_F(TravelTest, FlightMapReplayFromArgentinaToSpain) {
  const fs::path before = dir_ / "before.png", landed = dir_ / "landed.png";
  travel_test::StartReplay(dir_, "wait 20\nshot " + before.string() + "\nkey Space\nwait 700\nshot " +
                                     landed.string() + "\nkey Space\nwait 20\n");
  travel_test::LoadWorld();
  data::state().sound.buttonSound = "";
  platform::state().pointerLevel = 0;  // shown, as on the travel panel
  travel::FlightMap(ArgentinaToSpain());

  // Cleared and the pointer back; the flight map hid it all along.
  EXPECT_EQ(std::count(platform::state().frame.begin(), platform::state().frame.end(), 0), 64000);
  EXPECT_EQ(platform::state().pointerLevel, 0);

  const Frame a = travel_test::ReadShot(before);
  const Frame b = travel_test::ReadShot(landed);
  int ax = 0, ay = 0, ex = 0, ey = 0;
  Position(kArgentina, ax, ay);
  Position(kEspana, ex, ey);
  // Before the key: the visited countries are ringed in colour 18, the
  // destination is not.
  for (int k : {kArgentina, kBrasil, kChile}) {
    int x = 0, y = 0;
    Position(k, x, y);
    EXPECT_TRUE(Ringed(a, x, y, 18)) << k;
  }
  EXPECT_FALSE(Ringed(a, ex, ey, 18));

  // Landed: the trail starts at the origin, the north-east plane sits on
  // Spain, and everything else is the screen as it was plus the two marks.
  const travel::FlightPath path = travel::PlanFlight(ax, ay, ex, ey);
  ASSERT_EQ(path.plane, travel::kNorthEast);
  EXPECT_EQ(At(b, ax, ay), 15);
  const auto planes = data::ReadAeroplanes();
  platform::state().frame = a;
  platform::DrawCircle(0, ax, ay, 2);
  platform::DrawCircle(15, ax, ay, 1);
  platform::DrawCircle(0, ex, ey, 2);
  platform::DrawCircle(15, ex, ey, 1);
  for (int w = 0; w <= path.steps; ++w) {
    int x = 0, y = 0;
    travel::FlightPoint(path, w, x, y);
    platform::DrawPoint(15, x, y);
  }
  platform::BlockPutTransparent(255, ex - 10, ey - 6, planes[travel::kNorthEast]);
  int differ = 0;
  for (size_t i = 0; i < b.size(); ++i) differ += b[i] != platform::state().frame[i];
  EXPECT_EQ(differ, 0);
  // The plane really is there: its outline colour at its top-left corner's row.
  int planePixels = 0;
  for (int y = ey - 6; y < ey - 6 + 17; ++y)
    for (int x = ex - 10; x < ex - 10 + 17; ++x) planePixels += At(b, x, y) != At(a, x, y);
  EXPECT_GT(planePixels, 60);

  travel_test::ExpectGolden("flight_map", b);
}

TEST_F(TravelTest, FlightMapClicksOncePerMarkedCountry) {
  struct Case {
    std::string sound;
    std::vector<std::string> want;
  } cases[] = {
      {"", {}},
      {"PC",
       {"tone 50 0.5", "tone 350 0.5", "tone 50 0.5", "tone 50 0.5", "tone 350 0.5", "tone 50 0.5"}},
      {"BOTON.VOC", {"load 2 BOTON.VOC", "start 2", "load 2 BOTON.VOC", "start 2", "load 2 AVION.VOC", "start 2"}},
  };
  for (const Case& c : cases) {
    travel_test::StartReplay(dir_, "wait 5\nkey Space\nwait 600\nkey Space\nwait 5\n");
    travel_test::LoadWorld();
    data::state().sound.buttonSound = c.sound;
    travel::FlightMap(ArgentinaToSpain());
    std::vector<std::string> got = travel_test::SoundRequests();
    // Loads end in their status code, which depends on the driver.
    for (std::string& g : got)
      if (g.rfind("load ", 0) == 0) g = g.substr(0, g.rfind(' '));
    EXPECT_EQ(got, c.want) << "'" << c.sound << "'";
  }
}

TEST(CoordinateLine, RightAlignsBothTexts) {
  data::ResetState();
  data::state().coordinateTexts[7] = {"", "5N", "3W"};
  EXPECT_EQ(travel::CoordinateLine(7), "     5N       3W");
  data::state().coordinateTexts[7] = {"",
                                      "34\xF8"
                                      "36'S",
                                      "058\xF8"
                                      "22'W"};
  EXPECT_EQ(travel::CoordinateLine(7),
            "34\xF8"
            "36'S 058\xF8"
            "22'W");
  data::ResetState();
}

}  // namespace
