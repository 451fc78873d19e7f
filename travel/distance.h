// Distance on the world map between two countries, and the ticket price.
#pragma once
#include <cstdint>

namespace travel {

// Degrees per radian and radians per degree, kept as single-precision
// constants: the distances, the ticket prices and the planes' headings are
// defined by these values. The arithmetic runs in long double.
constexpr long double kDegrees = 57.2958f;
constexpr long double kRadians = 0.017453294f;

// The map distance from (x1, y1) to (x2, y2): the horizontal run divided by
// the cosine of the angle rounded to whole degrees, so steep lines come out
// shorter than their straight length. Always 0..32767.
int Distance(int x1, int y1, int x2, int y2);

// The world map is a cylinder 320 pixels round: its left and right edges
// meet. NearestX moves x2 by a whole map width when the way across an edge
// is shorter than the way over the map (a tie stays on the map), so a line
// from x1 to the result is the short way round; WrapX brings any x back
// onto the map, 0..319.
constexpr int kMapWidth = 320;
int NearestX(int x1, int x2);
int WrapX(int x);
// Distance the short way round.
int MapDistance(int x1, int y1, int x2, int y2);

// (117 x d) div 10, formed in 32 bits: 11.7 per unit of distance, rounded down.
int32_t TicketPrice(int d);

}  // namespace travel
