/*
 * Holds the game layer's single shared state and bounds-checked lookups into its country list.
 */
#include "game/state.h"

namespace game {

State& state() {
  static State s;
  return s;
}

// Assigns into the same object, so references from state() stay valid.
void ResetState() { state() = State{}; }

int CountryNumber(ListPosition p) {
  const State& s = state();
  if (p.value < 1 || p.value > s.listLength) return 0;
  return s.countryList[static_cast<size_t>(p.value)];
}

const std::string& ListName(ListPosition p) {
  // Gives the out-of-range case a lasting string to refer to.
  static const std::string none;
  const State& s = state();
  if (p.value < 1 || p.value > s.listLength) return none;
  return s.listNames[static_cast<size_t>(p.value)];
}

}  // namespace game
