// The program's run: start-up from the country index to the menu, the main
// loop over the menu's choices, and shutdown down to the farewell text.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/texts.h"

#include "platform/kit/window_state.h"

namespace shell {

struct RunSettings {
  std::optional<uint64_t> seed;                      // none: seconds since midnight
  bool specialPassword = false;                      // the command line held the password
  bool classroom = false;                            // --aula: no Opciones, no password
  std::optional<int> classCode;                      // --clase: in play for this run only
  bool sound = true;                                 // false: no audio output at all
  std::string language{platform::kDefaultLanguage};  // the screen texts' catalogue
};

// From the country index to the black screen before the first menu. False
// when there is no display: "STOP" and a line are on standard error and
// nothing else has happened.
bool StartUp(const RunSettings& settings);
// The main menu and its dispatch until "Salir del juego".
void MainLoop();
// The farewell picture, the text screen and the farewell text.
void ShutDown();
// The farewell text, lines of at most 80 columns in code page 850.
std::string FarewellText();

// The window as the settings keep it, and the window as it stands now into
// them (AJUSTES.TXT written when it changed): at the farewell, and when the
// window is closed.
platform::WindowState KeptWindow();
void KeepWindow();

// The seed the random generator gets without --seed.
uint64_t SecondsSinceMidnight();

}  // namespace shell
