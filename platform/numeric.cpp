/*
 * Rounding, seed mixing and the random generator held in the shared state. Seeding, drawing,
 * saving and restoring all act on that one generator, so the order of calls decides the numbers.
 */
#include <cmath>
#include <sstream>

#include "platform/platform.h"
#include "platform/seeded_draws.h"
#include "platform/state.h"

namespace platform {

// Halves go to even under the default floating-point rounding mode: 2.5 gives 2, 3.5 gives 4.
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
  // Parsed into a local generator first, so text that is too short or has numbers left over leaves
  // the shared one untouched.
  std::istringstream in(text);
  std::mt19937_64 g;
  in >> g;
  if (in.fail()) return false;
  in >> std::ws;
  if (!in.eof()) return false;
  state().random = g;
  return true;
}

// Saves the generator before reseeding it; the destructor puts it back, so draws made in between
// do not shift the outer sequence.
SeededDraws::SeededDraws(uint64_t seed) : saved_(state().random) { state().random.seed(seed); }
SeededDraws::~SeededDraws() { state().random = saved_; }

uint64_t MixSeed(uint64_t running, uint64_t part) {
  uint64_t z = running ^ (part + 0x9E3779B97F4A7C15u + (running << 6) + (running >> 2));
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
  return z ^ (z >> 31);
}

void Fatal(const std::string& message) { throw FatalError{message}; }

}  // namespace platform
