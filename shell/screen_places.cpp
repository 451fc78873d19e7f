#include "shell/screen_places.h"

#include <array>

namespace shell {
namespace {

// A pixel well inside each button, as a player would click it. One row a
// place, written ScreenPlace{"name", x, y}: the browser tests read the rows
// (tests/web/page.test.js).
constexpr std::array kPlaces = {
    // The main menu.
    platform::ScreenPlace{"play", 150, 67},     // "Jugar"
    platform::ScreenPlace{"quit", 150, 167},    // "Salir del juego"
    platform::ScreenPlace{"atlas", 150, 150},   // "Atlas"
    platform::ScreenPlace{"journey", 150, 79},  // "Continuar viaje", with a journey saved
    // The turn screen.
    platform::ScreenPlace{"continue", 150, 167},  // "CONTINUAR" of the next-participant screens
    platform::ScreenPlace{"questions", 40, 190},  // " PREGUNTAS "
    platform::ScreenPlace{"travel", 150, 190},    // " VIAJAR "
    platform::ScreenPlace{"card", 207, 190},      // " FICHA "
    platform::ScreenPlace{"exit", 296, 14},       // the exit picture
    // The question window's three answers and the windows after one.
    platform::ScreenPlace{"answer1", 150, 121},
    platform::ScreenPlace{"answer2", 150, 138},
    platform::ScreenPlace{"answer3", 150, 155},
    platform::ScreenPlace{"right-ok", 158, 100},     // "Ok" after a right answer
    platform::ScreenPlace{"wrong-ok", 105, 100},     // "Ok" after a wrong answer or a joker
    platform::ScreenPlace{"show-answer", 170, 100},  // "Ver respuesta"
    // The travel panel's buttons, pressed and held as a player does.
    platform::ScreenPlace{"panel-travel", 205, 50},  // " VIAJAR "
    platform::ScreenPlace{"panel-cancel", 262, 50},  // "Cancelar"
    // A participant's answers, the missed ones asked again, the results.
    platform::ScreenPlace{"review-continue", 266, 186},     // "CONTINUAR"
    platform::ScreenPlace{"review-practice", 54, 186},      // "Repasar fallos"
    platform::ScreenPlace{"review-save", 160, 186},         // "Guardar informe"
    platform::ScreenPlace{"practice-stop", 100, 52},        // "Seguir"
    platform::ScreenPlace{"results-categories", 264, 178},  // "Por categorías"
    // The options screen.
    platform::ScreenPlace{"jokers-up", 208, 138},
    platform::ScreenPlace{"money-up", 302, 138},
    platform::ScreenPlace{"failures-down", 196, 162},
    platform::ScreenPlace{"options-save", 150, 187},  // "Grabar"
    platform::ScreenPlace{"options-ok", 270, 187},
};

}  // namespace

std::span<const platform::ScreenPlace> ScreenPlaces() { return kPlaces; }

const platform::ScreenPlace* FindScreenPlace(std::string_view name) {
  for (const platform::ScreenPlace& p : kPlaces)
    if (p.name == name) return &p;
  return nullptr;
}

}  // namespace shell
