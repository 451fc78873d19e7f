// The Atlas: the world map and the alphabetical list of every country; a
// country pressed on the map or chosen in the list opens its card with all
// its facts.
#pragma once

namespace game {

// Runs until Esc or "Volver"; leaves the screen for the menu to draw anew.
void Atlas();

}  // namespace game
