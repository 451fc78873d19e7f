// "Más opciones": the page of the settings kept in AJUSTES.TXT, reached
// from the options screen. Each setting shown is one row of its table: a
// switch for a setting of 0..1, a spinner for a wider number.
#pragma once

namespace options {

// Runs the page until "Ok", the exit picture or "Cancelar". The values in
// play are what the next game uses; AJUSTES.TXT is written only by
// "Grabar", and "Cancelar" reads it again. The caller draws its own screen
// afresh afterwards.
void MoreOptions();

}  // namespace options
