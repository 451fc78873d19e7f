// The flight's plane picture, step count and trail points.
#include <gtest/gtest.h>

#include <cstdlib>

#include "travel/flight_path.h"

namespace {

using travel::FlightPath;
using travel::PlanFlight;

struct Heading {
  int dx, dy;  // screen pixels, y down
  int plane;
};

TEST(FlightPath, PlaneFollowsTheHeading) {
  const Heading cases[] = {
      {0, -10, travel::kNorth},
      {0, 10, travel::kSouth},
      {-10, 0, travel::kWest},
      {10, 0, travel::kEast},
      {250, 0, travel::kEast},
      {0, -120, travel::kNorth},
      // south-east: h = 343 east, 333 diagonal; steep h = 287 south, 297 diagonal
      {10, 3, travel::kEast},
      {10, 5, travel::kSouthEast},
      {10, 10, travel::kSouthEast},
      {3, 10, travel::kSouth},
      {5, 10, travel::kSouthEast},
      // north-west: the same angles mirrored
      {-10, -3, travel::kWest},
      {-10, -5, travel::kNorthWest},
      {-10, -10, travel::kNorthWest},
      {-3, -10, travel::kNorth},
      {-5, -10, travel::kNorthWest},
      // south-west: h = 377 west, 387 diagonal; steep 419 south, 408 diagonal
      {-10, 3, travel::kWest},
      {-10, 5, travel::kSouthWest},
      {-10, 10, travel::kSouthWest},
      {-6, 10, travel::kSouth},
      {-9, 10, travel::kSouthWest},
      // north-east: h = 377 east, 387 diagonal; steep 423 north, 411 diagonal
      {10, -3, travel::kEast},
      {10, -5, travel::kNorthEast},
      {10, -10, travel::kNorthEast},
      {5, -10, travel::kNorth},
      {8, -10, travel::kNorthEast},
  };
  for (const Heading& c : cases) {
    const FlightPath f = PlanFlight(150, 130, 150 + c.dx, 130 + c.dy);
    EXPECT_EQ(f.plane, c.plane) << c.dx << "," << c.dy << " heading " << f.heading;
  }
}

TEST(FlightPath, HeadingOfTheExamples) {
  EXPECT_EQ(PlanFlight(0, 100, 10, 103).heading, 343);
  EXPECT_EQ(PlanFlight(0, 100, 10, 105).heading, 333);
  EXPECT_EQ(PlanFlight(100, 100, 90, 103).heading, 377);
}

TEST(FlightPath, FortyFiveDegreesStepsAlongTheRun) {
  EXPECT_EQ(PlanFlight(0, 100, 20, 120).kind, FlightPath::kSouthEastFlat);
  EXPECT_EQ(PlanFlight(20, 120, 0, 100).kind, FlightPath::kNorthWestSteep);
  EXPECT_EQ(PlanFlight(20, 100, 0, 120).kind, FlightPath::kSouthWestFlat);
  EXPECT_EQ(PlanFlight(0, 120, 20, 100).kind, FlightPath::kNorthEastFlat);
  EXPECT_EQ(PlanFlight(0, 100, 20, 120).steps, 20);
}

TEST(FlightPath, SamePlaceFliesNowhere) {
  const FlightPath f = PlanFlight(77, 88, 77, 88);
  EXPECT_EQ(f.kind, FlightPath::kNone);
  EXPECT_EQ(f.plane, 0);
}

// Every flight starts at the origin, ends on the destination and moves one
// pixel along its stepping axis per step, never more than one across.
TEST(FlightPath, TrailJoinsTheTwoEnds) {
  const int ends[][2] = {{3, 62}, {316, 198}, {160, 130}, {161, 60}, {10, 199}, {300, 64}, {160, 131}};
  for (auto& a : ends)
    for (auto& b : ends) {
      const FlightPath f = PlanFlight(a[0], a[1], b[0], b[1]);
      if (f.kind == FlightPath::kNone) continue;
      EXPECT_EQ(f.steps, std::max(std::abs(b[0] - a[0]), std::abs(b[1] - a[1])));
      int x = 0, y = 0, px = 0, py = 0;
      travel::FlightPoint(f, 0, x, y);
      EXPECT_EQ(x, a[0]);
      EXPECT_EQ(y, a[1]);
      for (int w = 1; w <= f.steps; ++w) {
        px = x, py = y;
        travel::FlightPoint(f, w, x, y);
        const int mx = std::abs(x - px), my = std::abs(y - py);
        EXPECT_LE(std::max(mx, my), 1) << "step " << w;
        EXPECT_EQ(std::max(mx, my), 1) << "step " << w;
      }
      EXPECT_EQ(x, b[0]);
      EXPECT_EQ(y, b[1]);
    }
}

// The rounding takes the whole sum to its nearest even neighbour, so a
// half step rounds differently on even and odd rows.
TEST(FlightPath, RoundsTheWholeSum) {
  int x = 0, y = 0;
  const FlightPath even = PlanFlight(100, 100, 110, 105);  // m = 0.5
  travel::FlightPoint(even, 1, x, y);
  EXPECT_EQ(y, 100);  // R(100.5)
  travel::FlightPoint(even, 3, x, y);
  EXPECT_EQ(y, 102);  // R(101.5)
  const FlightPath odd = PlanFlight(100, 101, 110, 106);
  travel::FlightPoint(odd, 1, x, y);
  EXPECT_EQ(y, 102);  // R(101.5), not 101 + R(0.5)
  // m = 0.1 held in double is a little above a tenth; the long double sum
  // keeps that, so step 5 lies past the half.
  const FlightPath tenth = PlanFlight(100, 100, 110, 101);
  travel::FlightPoint(tenth, 5, x, y);
  EXPECT_EQ(x, 105);
  EXPECT_EQ(y, 101);
}

// Some diagonals count from the destination end: the point sequence is that
// of the reverse run, not of the forward one.
TEST(FlightPath, SomeDiagonalsCountDownFromTheDestination) {
  int x = 0, y = 0;
  // North-west flat, m = 0.5: P(w) = (x2 + v, R(y2 + v m)) with y2 = 100.
  const FlightPath f = PlanFlight(110, 105, 100, 100);
  ASSERT_EQ(f.kind, FlightPath::kNorthWestFlat);
  travel::FlightPoint(f, 9, x, y);  // v = 1
  EXPECT_EQ(x, 101);
  EXPECT_EQ(y, 100);                // R(100.5)
  travel::FlightPoint(f, 7, x, y);  // v = 3
  EXPECT_EQ(y, 102);                // R(101.5)
}

TEST(FlightPath, PlaneOffsets) {
  const int want[9][2] = {{0, 0}, {8, 8}, {8, 8}, {8, 8}, {8, 8}, {6, 6}, {6, 10}, {10, 10}, {10, 6}};
  for (int plane = 1; plane <= 8; ++plane) {
    int dx = 0, dy = 0;
    travel::PlaneOffset(plane, dx, dy);
    EXPECT_EQ(dx, want[plane][0]) << plane;
    EXPECT_EQ(dy, want[plane][1]) << plane;
  }
}

}  // namespace
