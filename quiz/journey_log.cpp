/*
 * Counts right answers in a journey log, overall or for one category, where wrong answers and
 * jokers still count as asked.
 */
#include "quiz/journey_log.h"

namespace quiz {

int RightCount(const JourneyLog& log) {
  int n = 0;
  for (const AskedQuestion& q : log) n += q.outcome == Outcome::kRight;
  return n;
}

CategoryTally TallyCategory(const JourneyLog& log, int category) {
  CategoryTally t;
  for (const AskedQuestion& q : log) {
    if (q.category != category) continue;
    ++t.asked;
    t.right += q.outcome == Outcome::kRight;
  }
  return t;
}

}  // namespace quiz
