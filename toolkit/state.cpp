/*
 * The single State is built on first use; a reset overwrites it in place, so references already
 * held stay valid.
 */
#include "toolkit/state.h"

namespace toolkit {

State& state() {
  static State s;
  return s;
}

void ResetState() { state() = State{}; }

}  // namespace toolkit
