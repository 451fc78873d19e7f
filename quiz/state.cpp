/*
 * Keeps one State, built on first use; a reset assigns into it, so references to it hold.
 */
#include "quiz/state.h"

namespace quiz {

State& state() {
  static State s;
  return s;
}

void ResetState() { state() = State{}; }

}  // namespace quiz
