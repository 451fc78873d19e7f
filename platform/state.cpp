#include "platform/platform.h"
#include "platform/sound.h"

namespace platform {
namespace {
State& Instance() {
  static State s;
  return s;
}
}  // namespace

State& state() { return Instance(); }

void ResetState() {
  State& s = Instance();
  SoundResetState();  // the driver plays through the back end's output
  if (s.backend) s.backend->Close();
  s = State{};
}

}  // namespace platform
