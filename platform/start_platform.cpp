// The platform's start: paths and the back end by name. Apart from
// state.cpp, so what uses only the state (the fuzz targets) needs no back end.
#include "platform/backend.h"
#include "platform/platform.h"
#include "platform/state.h"

namespace platform {

void StartPlatform(const StartArgs& args) {
  State& s = state();
  s.dataDir = args.dataDir.empty() ? DefaultDataDir() : args.dataDir;
  s.userDir = args.userDir.empty() ? DefaultUserDir() : args.userDir;
  s.screenshotDir = UserFile("screenshots");
  s.backend.reset();
  if (args.backend.empty()) return;
  s.backend = MakeBackend(args.backend, args.backendArgs);
  if (!s.backend) Fatal("This build has no " + args.backend + " back end.");
}

}  // namespace platform
