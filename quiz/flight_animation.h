// The flight animation: a small plane crosses the world map one pixel step
// every 4 retraces, leaving a white trail, while the engine recording plays.
#pragma once
#include <string>

#include "quiz/flight_path.h"

namespace quiz {

// Flies from (x1, y1) to (x2, y2) in screen pixels; the plane and its trail
// stay on the screen. The button sound says whether recordings can play
// (anything but "" and "PC" starts AVION.VOC).
void FlightAnimation(int x1, int y1, int x2, int y2, const std::string& buttonSound);

}  // namespace quiz
