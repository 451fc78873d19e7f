// Texts of the farewell text screen and of the stop at start-up, in the
// program's words (UTF-8 here; pass them through platform::Utf8ToCp850).
#pragma once
#include <string_view>

namespace shell {

// Rows 2 to 4 of the farewell screen, from column 8 ("Agradecimientos a:"
// stands on row 1).
inline constexpr std::string_view kAcknowledgements[3] = {
    "quienes publican datos libres: mapas, banderas y datos de los países;",
    "los autores de SDL, AdPlug, espeak-ng, sox y las fuentes de X11;",
    "y a ti, por viajar con Trotamapa.",
};

// The distribution notice, before "ANTE CUALQUIER DUDA, COMUNÍCATE CON LOS
// SIGUIENTES TELÉFONOS:".
inline constexpr std::string_view kDistributionNotice =
    "Trotamapa es software libre: se distribuye con su código fuente y su licencia.";

// The contact line, after eight blanks: there are no telephones to call.
inline constexpr std::string_view kContactLine =
    "Sin teléfonos: informa de los problemas en el registro del proyecto.";

// Shown with "STOP" when the display cannot show 320 x 200 with 256 colours.
inline constexpr std::string_view kStopExplanation =
    "Trotamapa necesita una pantalla VGA de 320 x 200 puntos con 256 colores.";

}  // namespace shell
