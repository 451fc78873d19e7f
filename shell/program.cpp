#include "shell/program.h"

#include "platform/platform.h"
#include "shell/password.h"
#include "shell/start_up.h"

namespace shell {

void SetUpPlatform(const CommandLine& c) {
  platform::State& s = platform::state();
  s.dataDir = c.dataDir.empty() ? platform::DefaultDataDir() : c.dataDir;
  s.userDir = c.userDir.empty() ? platform::DefaultUserDir() : c.userDir;
  s.screenshotDir = platform::UserFile("screenshots");
  // The first back end built in is the player's; --headless asks for the scripted one.
  std::string name = c.headless ? "headless" : platform::BackendNames().front();
  s.backend = platform::MakeBackend(name, {c.script, c.audioOut});
  if (!s.backend) platform::Fatal("This build has no " + name + " back end.");
}

std::string EndSession() {
  std::string failure = platform::CloseSoundOutput();
  platform::ResetState();
  return failure;
}

int RunProgram(const CommandLine& c) {
  SetUpPlatform(c);
  RunSettings settings;
  settings.seed = c.seed;
  settings.specialPassword = IsSpecialPassword(c.passwordText);
  settings.sound = !c.nosound;
  if (!StartUp(settings)) return 1;
  MainLoop();
  ShutDown();
  return 0;
}

}  // namespace shell
