// The program inside the test's process, started as the shell starts it:
// every layer's state fresh (shell::ResetProgram), then the paths and the
// back end set by platform::StartPlatform.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "data/state.h"

#include "tests/common/files.h"

namespace tests {

struct ProgramStart {
  bool headless = true;          // false: no back end at all
  std::filesystem::path script;  // what the headless back end plays (none: it ends at once)
  std::string audioOut;          // WAV file of its sound
  bool windowWaits = false;      // it sleeps through quiet retraces as a window does
  std::filesystem::path data = AssetsDir();
  // Empty: the script's folder's user/, or without a script the data
  // directory (never the shipped one).
  std::filesystem::path user;
  // False keeps what the test set up in the other layers; the platform
  // always starts fresh.
  bool resetLayers = true;
};
void StartProgram(const ProgramStart& start);

// The one way a test starts a screen: the program as start-up leaves it
// before the menu, on the headless back end playing script. The country
// index, the sprite bundle, the panel palette and the font are loaded, the
// graphics mode is on, and the pointer is reset and free on the whole
// screen; then the screen under test is called.
struct ScreenStart {
  std::string script;          // lines of the replay language (tests/common/script.h)
  std::filesystem::path dir;   // where the script and its shots go
  std::filesystem::path user;  // empty: dir
  std::filesystem::path data = AssetsDir();
  // None: CONFIG.DAT of the user directory when it has one.
  std::optional<data::Config> config;
  std::optional<uint64_t> seed;  // the random generator's
  std::optional<bool> sound;     // SoundInit with it; none: the speaker alone
  bool panelPalette = false;     // shown at once (as the menu leaves it); false: black
  std::optional<int> fill;       // the screen's colour before the screen draws
};
void StartScreen(const ScreenStart& start);
// Every layer's state fresh again, the window and the sound output closed.
void EndProgram();

}  // namespace tests
