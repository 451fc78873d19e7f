/*
 * Plans a flight once, then works out trail points from that plan on request. PlanFlight steps
 * along the longer run, so each step moves exactly one pixel on that axis while the other
 * coordinate follows the slope. FlightPoint changes nothing in the plan, so steps can be asked for
 * in any order. The ends are taken as given: the caller picks the short way first and wraps each x
 * afterwards.
 */
#include "travel/flight_path.h"

#include <cmath>

#include "travel/distance.h"

namespace travel {
namespace {

// Nearest whole number of a sum formed in long double, halves to even. The
// sum is rounded as a whole: R(y1 + w m), never y1 + R(w m).
int R(long double v) { return static_cast<int>(std::nearbyint(v)); }
// With base 1, w 1 and m 0.5 the sum 1.5 gives 2, where 1 + R(0.5) would give 1.
int R(int base, int w, double m) {
  return R(static_cast<long double>(base) + static_cast<long double>(w) * m);
}

}  // namespace

FlightPath PlanFlight(int x1, int y1, int x2, int y2) {
  using K = FlightPath::Kind;
  FlightPath f;
  f.x1 = x1, f.y1 = y1, f.x2 = x2, f.y2 = y2;
  const long double dy = y2 - y1;
  const long double dx = x2 == x1 ? 1 : x2 - x1;
  // Runs from 270 to 450, and opposite directions share a value: runs of (100, 50) and (-100, -50)
  // both give 333. The heading therefore picks a picture only after the signs of the runs have
  // chosen the quadrant.
  f.heading = R(360 - std::atan(dy / dx) * kDegrees);
  const int h = f.heading;
  const int ax = x2 - x1, ay = y2 - y1;  // signed runs
  auto diagonal = [&](K kind, int n, int other, int plane) {
    f.kind = kind;
    f.steps = n;
    f.ratio = static_cast<double>(other) / n;
    f.plane = plane;
  };
  if (x1 == x2 && y2 < y1) {
    f.kind = K::kAlongNorth, f.steps = y1 - y2, f.plane = kNorth;
  } else if (x1 == x2 && y1 < y2) {
    f.kind = K::kAlongSouth, f.steps = y2 - y1, f.plane = kSouth;
  } else if (y1 == y2 && x2 < x1) {
    f.kind = K::kAlongWest, f.steps = x1 - x2, f.plane = kWest;
  } else if (y1 == y2 && x1 < x2) {
    f.kind = K::kAlongEast, f.steps = x2 - x1, f.plane = kEast;
  } else if (x1 < x2 && y1 < y2 && ax >= ay) {
    diagonal(K::kSouthEastFlat, ax, ay, h > 340 ? kEast : kSouthEast);
  } else if (x1 < x2 && y1 < y2) {
    diagonal(K::kSouthEastSteep, ay, ax, h > 290 ? kSouthEast : kSouth);
  } else if (x2 < x1 && y2 < y1 && -ay >= -ax) {
    diagonal(K::kNorthWestSteep, -ay, -ax, h > 290 ? kNorthWest : kNorth);
  } else if (x2 < x1 && y2 < y1) {
    diagonal(K::kNorthWestFlat, -ax, -ay, h >= 335 ? kWest : kNorthWest);
  } else if (x2 < x1 && y1 < y2 && ay <= -ax) {
    diagonal(K::kSouthWestFlat, -ax, ay, h < 385 ? kWest : kSouthWest);
  } else if (x2 < x1 && y1 < y2) {
    diagonal(K::kSouthWestSteep, ay, -ax, h > 415 ? kSouth : kSouthWest);
  } else if (x1 < x2 && y2 < y1 && -ay <= ax) {
    diagonal(K::kNorthEastFlat, ax, -ay, h <= 380 ? kEast : kNorthEast);
  } else if (x1 < x2 && y2 < y1) {
    diagonal(K::kNorthEastSteep, -ay, ax, h >= 420 ? kNorth : kNorthEast);
  }
  // Equal ends match no branch and keep kNone with plane 0, so callers must test the kind before
  // using the plane.
  return f;
}

void FlightPoint(const FlightPath& f, int w, int& x, int& y) {
  using K = FlightPath::Kind;
  // The rounded coordinate adds the slope to its smaller end, using v when that end is the
  // destination. From (0, 10) to (4, 8), m is 0.5; step 1 has v = 3 and y = R(8 + 1.5) = 10.
  const int v = f.steps - w;  // counts down from the origin's end
  const double m = f.ratio;
  switch (f.kind) {
    case K::kNone: x = f.x1, y = f.y1; break;
    case K::kAlongNorth: x = f.x1, y = f.y1 - w; break;
    case K::kAlongSouth: x = f.x1, y = f.y1 + w; break;
    case K::kAlongWest: x = f.x1 - w, y = f.y1; break;
    case K::kAlongEast: x = f.x1 + w, y = f.y1; break;
    case K::kSouthEastFlat: x = f.x1 + w, y = R(f.y1, w, m); break;
    case K::kSouthEastSteep: x = R(f.x1, w, m), y = f.y1 + w; break;
    case K::kNorthWestSteep: x = R(f.x2, v, m), y = f.y2 + v; break;
    case K::kNorthWestFlat: x = f.x2 + v, y = R(f.y2, v, m); break;
    case K::kSouthWestFlat: x = f.x2 + v, y = R(f.y1, w, m); break;
    case K::kSouthWestSteep: x = R(f.x2, v, m), y = f.y1 + w; break;
    case K::kNorthEastFlat: x = f.x1 + w, y = R(f.y2, v, m); break;
    case K::kNorthEastSteep: x = R(f.x1, w, m), y = f.y2 + v; break;
  }
}

void PlaneOffset(int plane, int& dx, int& dy) {
  switch (plane) {
    case kNorthWest: dx = 6, dy = 6; break;
    case kSouthWest: dx = 6, dy = 10; break;
    case kSouthEast: dx = 10, dy = 10; break;
    case kNorthEast: dx = 10, dy = 6; break;
    default: dx = 8, dy = 8; break;  // the four axis pictures
  }
}

}  // namespace travel
