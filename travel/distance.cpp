#include "travel/distance.h"

#include <cmath>

namespace travel {
namespace {

// Nearest whole number, halves to the even neighbour (the default rounding
// mode, which the program never changes).
long double RoundEven(long double v) { return std::nearbyint(v); }

}  // namespace

int Distance(int x1, int y1, int x2, int y2) {
  long double dx = x2 - x1;
  if (dx == 0) dx = 1;
  const long double dy = y2 - y1;
  long double a = RoundEven(std::atan(dy / dx) * kDegrees);
  // A near-vertical line rounds to 90 degrees, whose cosine is almost zero:
  // hold it at 89 degrees, which continues the run of 57 of steep lines.
  if (std::fabs(dx) <= 1) {
    if (a > 89) a = 89;
    if (a < -89) a = -89;
  }
  const long double d = std::fabs(RoundEven(dx / std::cos(a * kRadians)));
  if (!(d <= 32767)) return 32767;  // also catches a NaN
  return static_cast<int>(d);
}

int NearestX(int x1, int x2) {
  const int x = x1 + (WrapX(x2) - WrapX(x1));  // the same column, within a width of x1
  if (x - x1 > kMapWidth / 2) return x - kMapWidth;
  if (x1 - x > kMapWidth / 2) return x + kMapWidth;
  return x;
}

int WrapX(int x) { return ((x % kMapWidth) + kMapWidth) % kMapWidth; }

int MapDistance(int x1, int y1, int x2, int y2) { return Distance(x1, y1, NearestX(x1, x2), y2); }

int32_t TicketPrice(int d) { return static_cast<int32_t>(117 * static_cast<int32_t>(d)) / 10; }

}  // namespace travel
