// The travel panel over the right part of the dashboard.
#pragma once

namespace game {

// Returns 1 when participant p has flown and 2 when p chose to end the
// journey because nothing is left to answer here and no ticket is
// affordable (failures are then at the limit, so the points go to the
// records); either ends the turn. 0 when the panel was cancelled.
int TravelPanel(int p);

// Whether participant p can pay for a ticket to some country of the list
// not yet visited.
bool CanAffordAnyDestination(int p);
// Whether an enabled question category is still open for p in the
// current country.
bool CategoryLeftHere(int p);
// Asks whether p ends the journey here; 1 when accepted. The turn screen
// under the question is kept.
int OfferJourneyEnd();

}  // namespace game
