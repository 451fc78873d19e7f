// The turn screen: world map below, the dashboard strip on top.
#pragma once

namespace game {

// Builds the whole turn screen for participant p with the palette black.
void DrawTurnScreen(int p);
// Takes the map background anew and draws the dashboard, crosshair and route.
void DrawDashboard(int p);
// Redraws the five number boxes with the current values.
void DrawCounters(int p);

}  // namespace game
