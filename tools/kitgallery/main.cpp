// kitgallery: every widget of the toolkit on one screen. Takes the game's
// options (--headless --script FILE, --data DIR, --nosound ...), so a replay
// script can drive it and take pictures of it.
#include <iostream>
#include <string>
#include <vector>

#include "gallery.h"
#include "platform/input/replay_script.h"
#include "platform/kit/kit.h"
#include "platform/platform.h"
#include "platform/sound/sound.h"
#include "shell/command_line.h"
#include "shell/program.h"
#include "toolkit/input.h"

namespace {

// Returns 1 without a display and 0 once the gallery is left; other failures leave as exceptions
// for main to turn into exit codes.
int Run(const shell::CommandLine& c) {
  shell::SetUpPlatform(c);
  if (platform::DetectAdapter() == 0) {
    std::cerr << "STOP\nkitgallery: no display can be opened\n";
    return 1;
  }
  // Has to come before LoadLook, which asks for the sound driver when it chooses between voice
  // files and "PC".
  platform::SoundInit(!c.nosound);
  const kitgallery::Look look = kitgallery::LoadLook();
  platform::EnterGraphicsMode();
  platform::PaletteSet(look.palette, 0, 255);
  platform::SetFont(look.font);
  toolkit::MouseReset();
  toolkit::MouseSetArea(0, 0, 199, 319);
  toolkit::MouseShow();
  kitgallery::RunGallery(look);
  // Reached only when RunGallery returns; an exception skips it, and main's ResetProgram call
  // follows in either case.
  platform::LeaveGraphicsMode();
  return 0;
}

}  // namespace

// Exit codes: 0 after a normal end, a quit request, help or version; 1 for a fatal error or no
// display; 2 for bad options or a script error.
int main(int argc, char** argv) {
  shell::CommandLine c;
  try {
    c = shell::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const shell::CommandLineError& e) {
    std::cerr << "kitgallery: " << e.message << "\n";
    return 2;
  }
  if (c.help || c.version) {
    std::cout << "kitgallery: the screen toolkit's widgets on one screen.\n"
              << shell::UsageText();
    return 0;
  }
  int code = 0;
  try {
    code = Run(c);
  } catch (const platform::ScriptError& e) {
    shell::ResetProgram();
    std::cerr << e.message << "\n";
    return 2;
  } catch (const platform::FatalError& e) {
    shell::ResetProgram();
    std::cerr << e.message << "\n";
    return 1;
  } catch (const platform::QuitRequested&) {
    // A quit request unwinds out of the gallery's endless loop as an exception but counts as a
    // normal end, so it shares the reset below.
    code = 0;
  }
  shell::ResetProgram();
  return code;
}
