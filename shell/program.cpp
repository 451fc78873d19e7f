#include "shell/program.h"

#include "data/state.h"
#include "game/state.h"
#include "options/state.h"
#include "platform/backend.h"
#include "platform/state.h"
#include "quiz/state.h"
#include "shell/password.h"
#include "shell/screen_places.h"
#include "shell/start_up.h"
#include "shell/state.h"
#include "toolkit/state.h"

namespace shell {

void SetUpPlatform(const CommandLine& c) {
  // The first back end built in is the player's; --headless asks for the scripted one.
  platform::StartPlatform({c.headless ? "headless" : platform::BackendNames().front(),
                           {c.script, c.audioOut, c.windowWaits, ScreenPlaces(), c.fullscreen, c.scaling},
                           c.dataDir,
                           c.userDir});
}

void ResetProgram() {
  ResetState();
  options::ResetState();
  game::ResetState();
  quiz::ResetState();
  toolkit::ResetState();
  data::ResetState();
  platform::ResetState();  // closes the sound output and the window
}

std::string EndSession() {
  KeepWindow();  // a window closed in the middle of the game
  std::string failure = platform::CloseSoundOutput();
  ResetProgram();
  return failure;
}

int RunProgram(const CommandLine& c) {
  SetUpPlatform(c);
  RunSettings settings;
  settings.seed = c.seed;
  settings.specialPassword = IsSpecialPassword(c.passwordText);
  settings.sound = !c.nosound;
  settings.classroom = c.classroom;
  settings.classCode = c.classCode;
  if (!StartUp(settings)) return 1;
  MainLoop();
  ShutDown();
  return 0;
}

}  // namespace shell
