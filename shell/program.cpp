#include "shell/program.h"

#include "platform/platform.h"
#include "shell/password.h"
#include "shell/start_up.h"

namespace shell {

void SetUpPlatform(const CommandLine& c) {
  platform::State& s = platform::state();
  s.data_dir = c.data_dir.empty() ? platform::DefaultDataDir() : c.data_dir;
  s.user_dir = c.user_dir.empty() ? platform::DefaultUserDir() : c.user_dir;
  s.screenshot_dir = platform::UserFile("screenshots");
  s.backend = c.headless ? platform::MakeHeadlessBackend(c.script, c.audio_out) : platform::MakeSdlBackend();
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
  settings.specialPassword = IsSpecialPassword(c.password_text);
  settings.sound = !c.nosound;
  if (!StartUp(settings)) return 1;
  MainLoop();
  ShutDown();
  return 0;
}

}  // namespace shell
