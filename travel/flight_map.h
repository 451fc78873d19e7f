// The flight map: the panel naming origin and destination with their
// coordinates, the visited countries on the world map, the two ends marked
// with a click, the flight, and a cleared screen after a key or click.
#pragma once
#include <string>
#include <vector>

namespace travel {

// One trip, in country numbers (1..187) for the map positions and the
// coordinate texts; the names are those the game shows for the two ends.
struct Trip {
  int from = 0;
  int to = 0;
  std::string fromName;  // code page 850
  std::string toName;
  std::vector<int> visited;  // country numbers already visited (not the destination)
};

// The coordinate line of a country: its first coordinate text right-aligned
// in 7 characters, a blank, the second right-aligned in 8.
std::string CoordinateLine(int country);

// Draws the flight map over the world map already on screen, flies, waits
// and clears the screen to black. The pointer stays hidden meanwhile.
void FlightMap(const Trip& trip);

}  // namespace travel
