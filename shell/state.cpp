/*
 * Keeps the shell's state in one static object, made on first use.
 */
#include "shell/state.h"

namespace shell {

State& state() {
  static State s;
  return s;
}

// Assigns in place, so references from state() stay valid.
void ResetState() { state() = State{}; }

}  // namespace shell
