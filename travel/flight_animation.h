// The flight animation: a small plane crosses the world map one pixel step
// every 4 retraces, leaving a white trail, while the engine recording plays.
#pragma once
#include <string>

#include "platform/kit/kit.h"
#include "travel/flight_path.h"

namespace travel {

// Flies from (x1, y1) to (x2, y2) in screen pixels the short way round the
// map: a trail that leaves one edge comes back at the other, and the plane
// is always drawn whole on the screen (pushed inside at an edge). The plane
// and its trail stay on the screen. Enter, Esc, space or a click lands the
// plane at once. The button sound says whether recordings can play
// (anything but "" and "PC" plays AVION.VOC, over and over until landing).
void FlightAnimation(int x1, int y1, int x2, int y2, const std::string& buttonSound);

// The straight line from (x1, y1) to (x2, y2) the short way round the map:
// a line across an edge is drawn again a map width over, so both its halves
// show.
void DrawRouteLine(int colour, int x1, int y1, int x2, int y2);

// Where the picture of plane (1..8) goes for the trail point (x, y) on the
// map: up and left of it by PlaneOffset, pushed inside the screen.
void PlanePosition(const platform::Image& picture, int plane, int x, int y, int& left, int& top);

}  // namespace travel
