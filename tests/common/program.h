// The program inside the test's process, started as the shell starts it:
// every layer's state fresh (shell::ResetProgram), then the paths and the
// back end set by platform::StartPlatform.
#pragma once
#include <filesystem>
#include <string>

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
// Every layer's state fresh again, the window and the sound output closed.
void EndProgram();

}  // namespace tests
