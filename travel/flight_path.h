// The path of a flight over the world map: the stepping axis, the number of
// steps, each trail point, and the plane picture chosen from the heading.
#pragma once

namespace travel {

// The eight plane pictures, in the order of AVIONES.DBG.
enum Plane { kNorth = 1,
             kWest,
             kSouth,
             kEast,
             kNorthWest,
             kSouthWest,
             kSouthEast,
             kNorthEast };

// One flight: which way it steps, how many steps, and the picture, chosen
// once from the heading.
struct FlightPath {
  enum Kind {
    kNone,  // origin equals destination: nothing flies
    kAlongNorth,
    kAlongSouth,
    kAlongWest,
    kAlongEast,
    kSouthEastFlat,
    kSouthEastSteep,
    kNorthWestSteep,
    kNorthWestFlat,
    kSouthWestFlat,
    kSouthWestSteep,
    kNorthEastFlat,
    kNorthEastSteep,
  };
  Kind kind = kNone;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int steps = 0;     // n: the trail has n + 1 points, P(0) .. P(n)
  double ratio = 0;  // m, the slope along the stepping axis
  int heading = 0;   // 360 - the angle of the line, in whole degrees
  int plane = 0;     // 1..8, 0 for kNone
};

FlightPath PlanFlight(int x1, int y1, int x2, int y2);
// The trail point of step w (0..steps).
void FlightPoint(const FlightPath& f, int w, int& x, int& y);
// How far up and left of its trail point a plane picture is drawn.
void PlaneOffset(int plane, int& dx, int& dy);

}  // namespace travel
