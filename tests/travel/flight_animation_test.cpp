// The plane over the map: trail, restored background, final picture, pace
// and the engine recording.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>
#include <utility>

#include "platform/sound/sound.h"
#include "platform/state.h"
#include "tests/travel/support/travel_fixture.h"
#include "toolkit/input.h"
#include "travel/distance.h"
#include "travel/flight_animation.h"

namespace {

namespace fs = std::filesystem;
using travel_test::Pixel;
using travel_test::TravelTest;
using Frame = std::array<uint8_t, platform::kWidth * platform::kHeight>;

// What the screen must hold after a flight: the background, the trail of
// every step in colour 15 (the short way round, back on the map), and the
// plane's opaque pixels at the last step, pushed inside the screen.
Frame Expected(const Frame& before, int x1, int y1, int x2, int y2) {
  Frame f = before;
  const travel::FlightPath path = travel::PlanFlight(x1, y1, travel::NearestX(x1, x2), y2);
  int x = 0, y = 0;
  for (int w = 0; w <= path.steps; ++w) {
    travel::FlightPoint(path, w, x, y);
    x = travel::WrapX(x);
    f[static_cast<size_t>(y * 320 + x)] = 15;
  }
  int left = 0, top = 0;
  travel::PlanePosition(travel_test::PlanePicture(path.plane), path.plane, x, y, left, top);
  for (int j = 0; j < 17; ++j)
    for (int i = 0; i < 17; ++i)
      if (travel_test::PlaneOpaque(i, j))
        f[static_cast<size_t>((top + j) * 320 + left + i)] = static_cast<uint8_t>(200 + path.plane);
  return f;
}

int CountDifferences(const Frame& a, const Frame& b) {
  int n = 0;
  for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
  return n;
}

std::vector<std::string> SoundTexts() {
  std::vector<std::string> out;
  for (const auto& c : platform::SoundLog()) out.push_back(c.text);
  return out;
}

TEST_F(TravelTest, FlightLeavesTrailAndPlaneAndRestoresTheMap) {
  const int flights[][4] = {
      {100, 120, 140, 120},  // east
      {200, 180, 60, 70},    // north-west, flat
      {30, 190, 36, 65},     // north-east, steep
      {250, 70, 120, 150},   // south-west, flat
      {5, 100, 3, 196},      // south-west, steep, the plane pushed inside at the bottom left
      {160, 63, 160, 198},   // south along a column
      {300, 100, 20, 120},   // east across the right edge: 40 steps, not 280
      {15, 150, 290, 130},   // west across the left edge
      {312, 80, 318, 90},    // the plane pushed inside at the right edge
  };
  for (const auto& f : flights) {
    travel_test::PaintPattern();
    const Frame before = platform::state().frame;
    travel::FlightAnimation(f[0], f[1], f[2], f[3], "");
    const Frame want = Expected(before, f[0], f[1], f[2], f[3]);
    EXPECT_EQ(CountDifferences(platform::state().frame, want), 0)
        << f[0] << "," << f[1] << " -> " << f[2] << "," << f[3];
  }
}

TEST_F(TravelTest, TrailHasOnePointPerStepPlusTheStart) {
  platform::FillScreen(3);
  // Far enough that the plane at the end covers none of the early trail.
  travel::FlightAnimation(20, 100, 120, 140, "");
  const travel::FlightPath path = travel::PlanFlight(20, 100, 120, 140);
  ASSERT_EQ(path.steps, 100);
  std::set<std::pair<int, int>> trail;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x)
      if (Pixel(x, y) == 15) trail.insert({x, y});
  std::set<std::pair<int, int>> hidden;  // points under the plane's opaque pixels
  int x = 0, y = 0, ox = 0, oy = 0;
  travel::FlightPoint(path, path.steps, x, y);
  travel::PlaneOffset(path.plane, ox, oy);
  std::set<std::pair<int, int>> points;
  for (int w = 0; w <= path.steps; ++w) {
    int px = 0, py = 0;
    travel::FlightPoint(path, w, px, py);
    points.insert({px, py});
    const int i = px - (x - ox), j = py - (y - oy);
    if (i >= 0 && i < 17 && j >= 0 && j < 17 && travel_test::PlaneOpaque(i, j)) hidden.insert({px, py});
  }
  EXPECT_EQ(points.size(), 101u);
  EXPECT_EQ(trail.size() + hidden.size(), 101u);
}

TEST_F(TravelTest, OneStepEveryFourRetraces) {
  const uint64_t start = platform::state().retraces;
  travel::FlightAnimation(10, 100, 40, 100, "");
  EXPECT_EQ(platform::state().retraces - start, 4u * 31);
}

TEST_F(TravelTest, TheHeadingChoosesThePicture) {
  // 10 right and 3 down flies the east picture, 10 right and 5 down the
  // south-east one; the plane's colour tells which was drawn.
  platform::FillScreen(3);
  travel::FlightAnimation(100, 100, 110, 103, "");
  EXPECT_EQ(Pixel(110, 103), 200 + travel::kEast);
  platform::FillScreen(3);
  travel::FlightAnimation(100, 100, 110, 105, "");
  EXPECT_EQ(Pixel(110, 105), 200 + travel::kSouthEast);
  EXPECT_EQ(Pixel(100 + 8, 95 + 5), 200 + travel::kSouthEast);  // offset (10, 10): top-left (100, 95)
}

TEST_F(TravelTest, KeyColouredScreenPixelsUnderThePlaneStayPlane) {
  // The restore skips the key colour, so a 255 on the map under an opaque
  // plane pixel keeps the plane's colour after the plane has moved on.
  platform::FillScreen(3);
  platform::DrawPoint(255, 100, 95);  // under column 8 of the first picture
  travel::FlightAnimation(100, 100, 160, 100, "");
  EXPECT_EQ(Pixel(100, 95), 200 + travel::kEast);
  EXPECT_EQ(Pixel(101, 95), 3);
}

TEST_F(TravelTest, EngineSoundOnlyWithRecordings) {
  travel::FlightAnimation(10, 100, 12, 100, "BOTON.VOC");
  EXPECT_EQ(SoundTexts().size(), 2u);
  ASSERT_GE(SoundTexts().size(), 2u);
  EXPECT_EQ(SoundTexts()[0].rfind("load 2 AVION.VOC", 0), 0u);
  EXPECT_EQ(SoundTexts()[1], "start 2");
  for (const char* silent : {"", "PC"}) {
    platform::SoundLogEnable(false);
    platform::SoundLogEnable(true);
    const size_t before = platform::SoundLog().size();
    travel::FlightAnimation(10, 100, 12, 100, silent);
    EXPECT_EQ(platform::SoundLog().size(), before) << "'" << silent << "'";
  }
}

TEST_F(TravelTest, AcrossTheEdgeIsTheShortWayRound) {
  // 280 pixels east over the map, or 40 west across the left edge.
  platform::FillScreen(3);
  const uint64_t start = platform::state().retraces;
  travel::FlightAnimation(20, 100, 300, 100, "");
  EXPECT_EQ(platform::state().retraces - start, 4u * 41);
  EXPECT_EQ(Pixel(0, 100), 15);
  EXPECT_EQ(Pixel(319, 100), 15);
  EXPECT_EQ(Pixel(160, 100), 3);
}

// Enter, Esc, space or a click lands the plane at once, where the whole
// flight would have left it; the key is used up. Other keys fly on.
TEST_F(TravelTest, AKeyOrAClickLandsThePlaneAtOnce) {
  const struct {
    const char* step;
    bool lands;
  } cases[] = {{"key Enter", true}, {"key Esc", true}, {"key Space", true}, {"click 100 100", true}, {"key A", false}};
  for (const auto& c : cases) {
    travel_test::StartReplay(dir_, std::string("wait 40\n") + c.step + "\nwait 1000\n");
    travel_test::PaintPattern();
    const Frame before = platform::state().frame;
    const uint64_t start = platform::state().retraces;
    travel::FlightAnimation(10, 100, 160, 160, "");  // 150 steps: 604 retraces
    const uint64_t took = platform::state().retraces - start;
    if (c.lands) {
      EXPECT_LT(took, 60u) << c.step;
      EXPECT_EQ(toolkit::KeyPeek(), toolkit::kNoKey) << c.step;
    } else {
      EXPECT_EQ(took, 4u * 151) << c.step;
    }
    EXPECT_EQ(CountDifferences(platform::state().frame, Expected(before, 10, 100, 160, 160)), 0) << c.step;
  }
}

// RMS level in dB of the 16-bit stereo samples of a WAV file from second a
// to second b.
double WavRmsDb(const std::string& path, double a, double b) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() <= 44) return -200;
  auto at = [&](size_t i) { return static_cast<uint8_t>(bytes[i]); };
  const double rate = at(24) | at(25) << 8 | at(26) << 16 | at(27) << 24;
  const size_t frames = (bytes.size() - 44) / 4;
  const size_t from = std::min(frames, static_cast<size_t>(a * rate)), to = std::min(frames, static_cast<size_t>(b * rate));
  double sum = 0;
  for (size_t f = from; f < to; ++f) {
    const int16_t v = static_cast<int16_t>(at(44 + 4 * f) | at(45 + 4 * f) << 8);
    sum += static_cast<double>(v) * v;
  }
  return to > from ? 10 * std::log10(sum / static_cast<double>(to - from) / (32768.0 * 32768.0) + 1e-20) : -200;
}

// The engine recording is 3.5 s long; it plays again until the plane lands
// 9.1 s later, and stops there.
TEST_F(TravelTest, TheEngineSoundsTheWholeFlight) {
  const fs::path script = dir_ / "script.txt", wav = dir_ / "flight.wav";
  std::ofstream(script) << "wait 1200\n";
  platform::ResetState();
  platform::state().dataDir = (fs::path(TROTAMAPA_SOURCE_DIR) / "assets").string();
  platform::state().backend = platform::MakeBackend("headless", {script.string(), wav.string()});
  platform::DetectAdapter();
  platform::EnterGraphicsMode();
  platform::SoundInit(true);
  travel::FlightAnimation(10, 100, 170, 100, "BOTON.VOC");  // 160 steps
  const double landed = static_cast<double>(platform::state().retraces) / platform::kRetraceHz;
  platform::WaitRetrace(70);
  platform::SoundShutdown();
  EXPECT_GT(landed, 9);
  for (double t = 0.5; t + 1 < landed; t += 1) EXPECT_GT(WavRmsDb(wav.string(), t, t + 0.5), -40) << "at " << t << " s";
  EXPECT_LT(WavRmsDb(wav.string(), landed + 0.1, landed + 0.9), -90) << "after landing";
}

TEST_F(TravelTest, NoFlightToTheSamePlace) {
  travel_test::PaintPattern();
  const Frame before = platform::state().frame;
  const uint64_t start = platform::state().retraces;
  travel::FlightAnimation(150, 120, 150, 120, "BOTON.VOC");
  EXPECT_EQ(platform::state().frame, before);
  EXPECT_EQ(platform::state().retraces, start);
  ASSERT_EQ(SoundTexts().size(), 2u);  // the engine still starts
  EXPECT_EQ(SoundTexts()[1], "start 2");
}

}  // namespace
