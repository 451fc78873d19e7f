/*
 * Keeps the single State, built on first use; a reset assigns over it, so references to it stay
 * valid.
 */
#include "options/state.h"

namespace options {

State& state() {
  static State s;
  return s;
}

void ResetState() { state() = State{}; }

}  // namespace options
