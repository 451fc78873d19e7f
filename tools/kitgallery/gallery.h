// The toolkit gallery: one screen with every widget, and a window opened
// over it, for trying the toolkit and reviewing its looks.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/kit/kit.h"

namespace kitgallery {

// What the gallery shows, from the data directory where it can.
struct Look {
  platform::Palette palette{};
  platform::FontRecord font{};
  platform::Image exitButton, effectsOn, effectsOff, joker;
  std::vector<std::string> countries;  // 1..n, element 0 unused
  std::string buttonSound, exitSound;
  std::vector<std::string> notes;  // what was missing and replaced
};

// PANEL.PAL, LETRAS.SET, GRAFICOS.DBG and PAISES.NDX of the data directory,
// each replaced by a built-in stand-in when it is missing.
Look LoadLook();

// Runs the gallery until "Salir", the exit picture or Esc.
void RunGallery(const Look& look);

}  // namespace kitgallery
