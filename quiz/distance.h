// Distance on the world map between two countries, and the ticket price.
#pragma once
#include <cstdint>

namespace quiz {

// The map distance from (x1, y1) to (x2, y2): the horizontal run divided by
// the cosine of the angle rounded to whole degrees, so steep lines come out
// shorter than their straight length. Always 0..32767.
int Distance(int x1, int y1, int x2, int y2);

// (117 x d) div 10, formed in 32 bits: 11.7 per unit of distance, rounded down.
int32_t TicketPrice(int d);

}  // namespace quiz
