#include <cmath>
#include <sstream>

#include "platform/platform.h"
#include "platform/state.h"

namespace platform {

int RoundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

int Floor(double v) { return static_cast<int>(std::floor(v)); }

void SeedRandom(uint64_t seed) { state().random.seed(seed); }

// 53 random bits: the same sequence on every machine for a given seed.
double Random() { return static_cast<double>(state().random() >> 11) * 0x1.0p-53; }

std::string RandomState() {
  std::ostringstream out;
  out << state().random;
  return out.str();
}

bool SetRandomState(const std::string& text) {
  for (char c : text)
    if (!(c == ' ' || (c >= '0' && c <= '9'))) return false;
  std::istringstream in(text);
  std::mt19937_64 g;
  in >> g;
  if (in.fail()) return false;
  in >> std::ws;
  if (!in.eof()) return false;
  state().random = g;
  return true;
}

void Fatal(const std::string& message) { throw FatalError{message}; }

}  // namespace platform
