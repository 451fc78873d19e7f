#include "game/state.h"

namespace game {

State& state() {
  static State s;
  return s;
}

void ResetState() { state() = State{}; }

int CountryNumber(int listPosition) {
  const State& s = state();
  if (listPosition < 1 || listPosition > s.listLength) return 0;
  return s.countryList[listPosition];
}

}  // namespace game
