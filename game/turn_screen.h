// The turn screen: world map below, the dashboard strip on top.
#pragma once
#include <string>

namespace game {

// Builds the whole turn screen for participant p with the palette black.
void DrawTurnScreen(int p);
// Takes the map background anew and draws the dashboard, crosshair and route.
void DrawDashboard(int p);
// The five figures of p on the dashboard: countries travelled, right
// answers, failures and their limit, points.
void DrawFigures(int p);
// The same in the four bands around the open window, which stays untouched.
void DrawFiguresAroundWindow(int p);

// The small line under the country's name that a teacher checks at a
// glance: the country set in play and the class code ("Unión Europea",
// "Clase 123456", "Mayores países, clase 123456"); empty when the game has
// neither.
std::string TurnInfoLine();

// A participant's name as the name boxes show it (8 characters at most),
// and the x of its first letter in a box of eight cells starting at left.
std::string NameInBox(const std::string& name);
int NameX(int left, const std::string& name);

}  // namespace game
