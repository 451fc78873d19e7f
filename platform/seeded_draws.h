// Draws from a seed of their own for a while: Random() gives the stream of
// that seed until the scope ends, and then the program's stream goes on
// exactly where it was, as if those draws had never been made.
#pragma once
#include <cstdint>
#include <random>

namespace platform {

class SeededDraws {
 public:
  explicit SeededDraws(uint64_t seed);
  ~SeededDraws();
  SeededDraws(const SeededDraws&) = delete;
  SeededDraws& operator=(const SeededDraws&) = delete;

 private:
  std::mt19937_64 saved_;
};

// One step of a small mixing function (the finaliser of splitmix64 over
// the running value and the next part): seeds built from a few small
// numbers this way differ in every bit when any one number differs.
uint64_t MixSeed(uint64_t running, uint64_t part);

}  // namespace platform
