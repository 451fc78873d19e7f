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

// The distribution notice, before the help heading.
inline constexpr std::string_view kDistributionNotice =
    "Trotamapa es software libre: se distribuye con su código fuente y su licencia.";

// The heading of the help line, where a program of this kind listed
// telephone numbers; there are none to call, so it points to the manual.
inline constexpr std::string_view kHelpHeading = "ANTE CUALQUIER DUDA, CONSULTA LA INFORMACIÓN DEL JUEGO:";

// The help line, after eight blanks.
inline constexpr std::string_view kContactLine =
    "en el menú, «Información»; las fuentes de los datos, en «Créditos».";

}  // namespace shell
