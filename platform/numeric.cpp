#include <cmath>
#include <random>

#include "platform/platform.h"

namespace platform {
namespace {
std::mt19937_64& Generator() {
  static std::mt19937_64 gen(1);
  return gen;
}
}  // namespace

int RoundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

int Floor(double v) { return static_cast<int>(std::floor(v)); }

void SeedRandom(uint64_t seed) { Generator().seed(seed); }

// 53 random bits: the same sequence on every machine for a given seed.
double Random() { return static_cast<double>(Generator()() >> 11) * 0x1.0p-53; }

void Fatal(const std::string& message) { throw FatalError{message}; }

}  // namespace platform
