// The title screen with the menu window "Trotamapa".
#pragma once

namespace shell {

enum MenuChoice { kPlay = 1,
                  kOptions,
                  kManual,
                  kRecords,
                  kCredits,
                  kQuit,
                  kAtlas,
                  kContinue };

// With a journey saved, "Continuar viaje" comes after "Jugar" and the
// entries stand closer. Redraw mode 1 fades the previous screen out and the finished menu in;
// 0 draws the menu at once in the palette on the display. Returns the
// choice; closing the window counts as kQuit, "Salir del juego".
MenuChoice MainMenu(int redrawMode);

}  // namespace shell
