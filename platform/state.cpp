#include "platform/state.h"

#include "platform/platform.h"
#include "platform/sound/sound.h"

namespace platform {
namespace {
State& Instance() {
  static State s;
  return s;
}
}  // namespace

State& state() { return Instance(); }

std::string CloseSoundOutput() {
  State& s = Instance();
  SoundShutdown();
  AudioOut* out = s.backend ? s.backend->Audio() : nullptr;
  return out ? out->Failure() : "";
}

void ResetState() {
  State& s = Instance();
  SoundResetState();  // the driver plays through the back end's output
  if (s.backend) s.backend->Close();
  s = State{};
}

}  // namespace platform
