// The results of a whole game, once nobody can go on: every participant's
// portrait, name, points, countries travelled and right answers, and the
// winner, or the draw.
#pragma once
#include <string>
#include <vector>

namespace game {

// The line naming the winner of participants 1..n, in code page 850:
// "¡Gana ANA!", or for equal best points "¡Empate entre ANA y BETO!".
std::string WinnerLine(int n);

// The results screen of participants 1..n until "CONTINUAR".
void ShowResults(int n);

}  // namespace game
