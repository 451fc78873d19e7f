// The travel panel over the right part of the dashboard.
#pragma once

namespace game {

// Returns 1 when participant p has flown (the turn ends), 0 when cancelled.
int TravelPanel(int p);

}  // namespace game
