// Which country a press on the world map or on one of its insets means.
// Most countries cover a few pixels at most, so a press counts for the
// country with a pixel nearest to it within a tolerance; on the world map
// the crowded parts have a frame, and a press there opens the enlarged
// inset instead.
#pragma once
#include "data/country_map.h"

namespace travel {

// Pixels (straight-line) a press may lie from a country's nearest pixel.
constexpr int kHitTolerance = 3;

// The country a press at pixel (x, y) of the raster counts for: the one
// with a pixel nearest to it, within the tolerance; at equal distance the
// one with fewer pixels (the larger is easily pressed elsewhere), then the
// lower number. 0 for the open sea or a land not in the game. The world
// map wraps round from east to west; an inset does not.
int CountryAt(const data::CountryRaster& raster, int x, int y, bool wraps);

// The inset whose frame holds map pixel (x, y), or -1.
int InsetAt(const data::CountryMap& map, int x, int y);

}  // namespace travel
