/*
 * Derives repeatable seeds from the class code and the facts of a draw, and draws a game's origin
 * from such a seed.
 */
#include "quiz/class_code.h"

#include <algorithm>

#include "data/settings.h"
#include "platform/platform.h"
#include "platform/seeded_draws.h"

namespace quiz {

int ClassCode() { return std::clamp<int>(data::SettingNumber(data::Setting::kClassCode), 0, kMostClassCode); }

uint64_t ClassSeed(int code, ClassDraw what, int country, int category, int askedBefore) {
  // The start tells these seeds from every --seed a player might give.
  uint64_t s = platform::MixSeed(0x54524F5441u, static_cast<uint64_t>(code));
  // Each result feeds the next step, so changing the steps or the numbers of ClassDraw would give
  // an existing code different draws.
  s = platform::MixSeed(s, static_cast<uint64_t>(what));
  s = platform::MixSeed(s, static_cast<uint64_t>(country));
  s = platform::MixSeed(s, static_cast<uint64_t>(category));
  return platform::MixSeed(s, static_cast<uint64_t>(askedBefore));
}

int ClassOrigin(int code, int listLength) {
  if (listLength < 1) return 1;
  // Must stay in scope for the Random call below, which takes its number from this seed instead of
  // the program's stream.
  const platform::SeededDraws draws(ClassSeed(code, ClassDraw::kOrigin));
  return std::clamp(platform::Floor(platform::Random() * listLength + 1), 1, listLength);
}

int AskedBefore(const Participant& p, int country, int category) {
  return static_cast<int>(std::count_if(p.log.begin(), p.log.end(), [&](const AskedQuestion& q) {
    return q.country == country && q.category == category;
  }));
}

}  // namespace quiz
