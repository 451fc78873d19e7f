// The "CONTINUAR" button that ends the game's full screens (the next
// participant, the results): drawn, the palette faded in, then a screen of
// its own until it is pressed.
#pragma once

namespace game {

void RunContinueButton(int y);

}  // namespace game
