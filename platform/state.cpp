#include "platform/platform.h"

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
  if (s.backend) s.backend->Close();
  s = State{};
}

}  // namespace platform
