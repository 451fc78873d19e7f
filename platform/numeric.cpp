#include <cmath>

#include "platform/platform.h"
#include "platform/state.h"

namespace platform {

int RoundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

int Floor(double v) { return static_cast<int>(std::floor(v)); }

void SeedRandom(uint64_t seed) { state().random.seed(seed); }

// 53 random bits: the same sequence on every machine for a given seed.
double Random() { return static_cast<double>(state().random() >> 11) * 0x1.0p-53; }

void Fatal(const std::string& message) { throw FatalError{message}; }

}  // namespace platform
