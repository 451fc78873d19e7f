// The command line: options start with "--"; everything else, joined by
// single blanks, is the text the special password is compared with.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/kit/view_rect.h"

namespace shell {

struct CommandLine {
  bool headless = false;
  bool nosound = false;
  bool windowWaits = false;                  // the headless back end sleeps through quiet retraces
  bool fullscreen = false;                   // the window opens full screen
  bool classroom = false;                    // --aula: the locked mode of a classroom
  std::optional<platform::Scaling> scaling;  // --scale: entero or ajustado
  bool help = false;
  bool version = false;
  std::string script;    // replay script for the headless back end
  std::string audioOut;  // WAV file of the headless sound output
  std::optional<uint64_t> seed;
  std::optional<int> classCode;  // --clase: 1..999999, for this run
  std::string dataDir;           // empty: the default
  std::string userDir;           // empty: the default
  std::string passwordText;
};

// A bad option or a missing value; main prints it and exits with code 2.
struct CommandLineError {
  std::string message;
};

CommandLine ParseCommandLine(const std::vector<std::string>& args);  // without argv[0]
std::string UsageText();

}  // namespace shell
