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

// The small line over the map's bottom left that lets a teacher check the
// game at a glance: the country set in play (data::CountrySetName), empty
// when the continents decide, and then not drawn. DrawDashboard draws it.
std::string TurnNote();
void DrawTurnNote();

// A participant's name as the name boxes show it (8 characters at most),
// and the x of its first letter in a box of eight cells starting at left.
std::string NameInBox(const std::string& name);
int NameX(int left, const std::string& name);

}  // namespace game
