/*
 * Finds what a map press hits by scanning the small disc of pixels round it and keeping each
 * country's smallest squared distance.
 */
#include "travel/country_hit.h"

#include <array>

#include "data/state.h"

namespace travel {

int CountryAt(const data::CountryRaster& raster, int x, int y, bool wraps) {
  if (raster.width <= 0 || y < 0 || y >= raster.height) return 0;
  if (!wraps && (x < 0 || x >= raster.width)) return 0;
  const std::vector<int>& pixels = raster.pixels;
  constexpr int t = kHitTolerance;
  // One above the largest squared distance accepted, 9, so 10 marks a country with no pixel in
  // reach.
  constexpr int kFar = t * t + 1;
  std::array<int, data::kCountries + 1> nearest;
  nearest.fill(kFar);
  for (int dy = -t; dy <= t; ++dy)
    for (int dx = -t; dx <= t; ++dx) {
      const int d = dx * dx + dy * dy;
      if (d > t * t) continue;
      int px = x + dx;
      // The second remainder lifts negative columns: at width 320, -2 becomes 318.
      if (wraps) px = ((px % raster.width) + raster.width) % raster.width;
      const int k = raster.At(px, y + dy);
      if (k != 0 && d < nearest[k]) nearest[k] = d;
    }
  int best = 0;
  for (int k = 1; k <= data::kCountries; ++k) {
    if (nearest[k] == kFar) continue;
    if (best == 0 || nearest[k] < nearest[best] || (nearest[k] == nearest[best] && pixels[k] < pixels[best])) best = k;
  }
  return best;
}

int InsetAt(const data::CountryMap& map, int x, int y) {
  // Where frames overlap, the lowest index wins.
  for (size_t i = 0; i < map.insets.size(); ++i)
    if (map.insets[i].FrameHolds(x, y)) return static_cast<int>(i);
  return -1;
}

}  // namespace travel
