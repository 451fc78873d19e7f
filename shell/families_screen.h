// The page "Para docentes y familias", over whatever the screen shows: what
// the game keeps and where, how to erase it, how it can be played; and the
// button that empties the records table on a shared computer.
#pragma once

namespace shell {

// Runs until the page is closed; what it covered is then back on screen,
// and so is the toolkit state of the screen it was opened from.
void FamiliesScreen();

}  // namespace shell
