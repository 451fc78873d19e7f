// The character selection before a game.
#pragma once

namespace game {

// Fills name and character of records 1..count and returns count (0..4),
// or -1 when left with the exit button.
int SelectCharacters();

}  // namespace game
