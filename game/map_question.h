// "¿Dónde está?": with the setting on, the destination is found on the
// world map before its ticket is bought. Right at the first try earns a
// bonus; a wrong country is named and a second try given; after two misses
// the destination is shown. The ticket and its price never depend on it.
#pragma once

namespace game {

// The points a destination found at the first try earns.
constexpr int kMapBonus = 10;

// Asks participant p where the destination is, with the turn screen's map
// on screen; returns whether it was found at the first try (the bonus is
// then added). The map is put back clean.
bool MapQuestion(int p);

}  // namespace game
