// "Mi lista": the teacher's own country set, ticked country by country in
// the alphabetical list of every country of the game. Reached from "Más
// opciones".
#pragma once

namespace options {

// Runs the page until "Aceptar", which makes the ticks the list in play
// (kept in AJUSTES.TXT by the caller's "Guardar") and returns true, or
// "Cancelar" or Esc, which change nothing. The rows scroll by the arrow and
// page keys, a typed letter, the wheel, the arrow boxes and the track, and
// a finger or the pointer dragged on them; a click, the space bar or Enter
// ticks a row. The caller draws its own screen afresh afterwards.
bool MyListScreen();

}  // namespace options
