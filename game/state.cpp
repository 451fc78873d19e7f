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

const std::string& ListName(int listPosition) {
  static const std::string none;
  const State& s = state();
  if (listPosition < 1 || listPosition > s.listLength) return none;
  return s.listNames[listPosition];
}

}  // namespace game
