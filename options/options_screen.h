// The options screen: the game configuration (categories asked, continents
// visited, jokers, money, failure limit, origin), the way into the music,
// sound and sound card setup, and saving CONFIG.DAT. The main menu's
// "Opciones" calls OptionsScreen and gets control back when it is left.
#pragma once
#include <string>

namespace options {

// Runs the screen until "   Ok   ", the exit button or "Cancelar". The
// configuration values in memory are what the next game uses; CONFIG.DAT
// is written only by "Grabar".
void OptionsScreen();

// One pass of a category or continent switch at (x, y): a round mark, the
// label and its hot letter (marked "S&uperficies"). Draws only on the
// screen's drawing pass; a click or the hot letter flips the state, played
// with the click sound. Returns whether it is now on.
bool OptionToggle(int x, int y, const std::string& marked, bool on, const std::string& sound);

}  // namespace options
