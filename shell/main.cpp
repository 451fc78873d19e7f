// The program's entry: the command line, then the program; fatal errors and
// the end of the session become exit codes.
#include <iostream>
#include <string>
#include <vector>

#include "platform/files/printable.h"
#include "platform/input/replay_script.h"
#include "platform/platform.h"
#include "shell/command_line.h"
#include "shell/program.h"
#include "shell/version.h"

int main(int argc, char** argv) {
  shell::CommandLine command_line;
  try {
    command_line = shell::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const shell::CommandLineError& e) {
    std::cerr << "trotamapa: " << e.message << "\n";
    return 2;
  }
  if (command_line.help) {
    std::cout << shell::UsageText();
    return 0;
  }
  if (command_line.version) {
    std::cout << "Trotamapa " << shell::kVersion << "\n";
    return 0;
  }
  int code = 0;
  std::string message;
  try {
    code = shell::RunProgram(command_line);
  } catch (const platform::ScriptError& e) {
    message = e.message;
    code = 2;
  } catch (const platform::FatalError& e) {
    message = e.message;
    code = 1;
  } catch (const platform::QuitRequested&) {
    code = 0;
  }
  // The window goes first, so the message is seen; a sound file that could
  // not be completed is a failure of its own.
  const std::string unwritten = shell::EndSession();
  // A script's words or a file's name may hold control characters.
  if (!message.empty()) std::cerr << platform::Escaped(message) << "\n";
  if (!unwritten.empty()) {
    std::cerr << unwritten << "\n";
    if (code == 0) code = 1;
  }
  return code;
}
