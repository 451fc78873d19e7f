// The program from start-up to the farewell text.
#pragma once
#include <string>

#include "shell/command_line.h"

namespace shell {

// Runs the program; returns its exit code. Fatal errors and the end of the
// session (window closed, script run out) arrive as exceptions of the
// platform layer, which main turns into exit codes.
int RunProgram(const CommandLine& command_line);

// Sets up the platform state for a run: data and user directories and the
// back end the command line asks for.
void SetUpPlatform(const CommandLine& command_line);

// Every layer's state back to fresh: the window and the sound output
// closed, the back end forgotten. The program ends with it; tests call it
// between runs.
void ResetProgram();
// Closes the sound output, then resets the program (ResetProgram); returns
// what went wrong with a file the sound output wrote, empty when nothing did.
std::string EndSession();

}  // namespace shell
