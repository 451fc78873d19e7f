#include "tests/common/program.h"

#include <gtest/gtest.h>

#include "platform/state.h"
#include "shell/program.h"
#include "shell/screen_places.h"

namespace tests {

void StartProgram(const ProgramStart& s) {
  if (s.resetLayers)
    shell::ResetProgram();
  else
    platform::ResetState();
  fs::path user = s.user;
  if (user.empty()) user = s.script.empty() ? s.data : s.script.parent_path() / "user";
  if (user == AssetsDir()) ADD_FAILURE() << "a test must not write into the shipped data: give it a user directory";
  platform::StartPlatform({s.headless ? "headless" : "", {s.script.string(), s.audioOut, s.windowWaits, shell::ScreenPlaces()}, s.data.string(),
                           user.string()});
}

void EndProgram() { shell::ResetProgram(); }

}  // namespace tests
