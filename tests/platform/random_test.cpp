// The program's random generator lives in the platform's state: a reset
// starts it afresh, so two runs in one process draw the same numbers.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/state.h"

namespace {

TEST(Random, ResetStateStartsTheSequenceAfresh) {
  platform::ResetState();
  const double first = platform::Random(), second = platform::Random();
  EXPECT_NE(first, second);
  platform::SeedRandom(99);
  const double seeded = platform::Random();
  platform::ResetState();
  EXPECT_EQ(platform::Random(), first);
  EXPECT_EQ(platform::Random(), second);
  platform::SeedRandom(99);
  EXPECT_EQ(platform::Random(), seeded);
  platform::ResetState();
}

}  // namespace
