// The travel panel over the right part of the dashboard.
#pragma once

namespace game {

// How the panel ended for participant p: cancelled (the turn goes on),
// flown, or the journey ended because nothing is left to answer here and no
// ticket is affordable (failures are then at the limit, so the points go to
// the records); the last two end the turn.
enum class PanelEnd { kCancelled,
                      kFlown,
                      kJourneyEnded };
PanelEnd TravelPanel(int p);

// A ticket bought whose aeroplane has not landed (the window closed during
// the map question or the flight): the participant lands now, as if the
// flight had ended, so a journey saved from here on has made it.
void FinishFlightUnderWay();

// Whether participant p can pay for a ticket to some country of the list
// not yet visited.
bool CanAffordAnyDestination(int p);
// Whether an enabled question category is still open for p in the
// current country.
bool CategoryLeftHere(int p);
// Asks whether p ends the journey here; true when accepted. The turn screen
// under the question is kept.
bool OfferJourneyEnd();

}  // namespace game
