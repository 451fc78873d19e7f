/*
 * Decides which category is asked next and what an answer changes in the participant's record.
 * Both choosers draw from one pool and accept only open categories: one draws at random until it
 * hits one, the other walks an order fixed by the class code, using the log to find its place.
 * ScoreAnswer closes a category by marking it done.
 */
#include "quiz/question_rules.h"

#include <algorithm>
#include <vector>

#include "data/state.h"
#include "platform/platform.h"
#include "platform/seeded_draws.h"
#include "quiz/answer_choices.h"
#include "quiz/class_code.h"

namespace quiz {
namespace {

bool Open(const Participant& p, const CategorySet& askable, int c) {
  return data::CategoryOn(data::state().config, c) && !p.categoryDone[c] && askable[c];
}

int Left(const Participant& p, const CategorySet& askable) {
  int left = 0;
  for (int c = 1; c <= data::CategoryCount(); ++c) left += Open(p, askable, c);
  return left;
}

// The categories the draw picks from: those CONFIG.DAT switches, and any
// other that is on. A category that cannot be on in this run takes no part,
// so the draws of a game stay the same when one is added.
std::vector<int> DrawPool() {
  std::vector<int> pool;
  for (const data::Category& k : data::Categories())
    if (k.configSlot != 0 || data::CategoryOn(data::state().config, k.number)) pool.push_back(k.number);
  return pool;
}

}  // namespace

int ChooseCategory(const Participant& p, const CategorySet& askable) {
  // Without this check the loop below would never end once nothing is open.
  if (Left(p, askable) == 0) return 0;
  const std::vector<int> pool = DrawPool();
  const int n = static_cast<int>(pool.size());
  for (;;) {
    const int c = pool[static_cast<size_t>(platform::Floor(platform::Random() * n + 1) - 1)];
    if (Open(p, askable, c)) return c;
  }
}

int ChooseClassCategory(const Participant& p, int country, const CategorySet& askable, int code) {
  if (Left(p, askable) == 0) return 0;
  std::vector<int> order = DrawPool();
  {
    // The order is not stored but rebuilt on each call; the seed depends only on code and country,
    // so the same pool gives the same order.
    const platform::SeededDraws draws(ClassSeed(code, ClassDraw::kCategoryOrder, country));
    for (size_t i = order.size(); i > 1; --i) {
      const size_t j = static_cast<size_t>(platform::Floor(platform::Random() * static_cast<double>(i)));
      std::swap(order[i - 1], order[std::min(j, i - 1)]);
    }
  }
  size_t start = 0;
  // The newest log entry for this country sets the start. With order 4, 1, 3 and 1 asked last,
  // start is 2 and the walk tries 3, 4, 1.
  for (auto q = p.log.rbegin(); q != p.log.rend(); ++q) {
    if (q->country != country) continue;
    const auto last = std::find(order.begin(), order.end(), q->category);
    if (last != order.end()) start = static_cast<size_t>(last - order.begin()) + 1;
    break;
  }
  for (size_t k = 0; k < order.size(); ++k) {
    const int c = order[(start + k) % order.size()];
    if (Open(p, askable, c)) return c;
  }
  return 0;
}

int CategoriesLeft(const Participant& p, int country) { return Left(p, AskableCategories(country)); }

Outcome JudgeOutcome(bool answer1, bool answer2, bool answer3, int rightPosition, bool joker) {
  if (joker) return Outcome::kJoker;
  const bool right = (answer1 && rightPosition == 1) || (answer2 && rightPosition == 2) ||
                     (answer3 && rightPosition == 3);
  return right ? Outcome::kRight : Outcome::kWrong;
}

bool ScoreAnswer(Participant& p, int category, Outcome outcome) {
  // The category is not marked done, so it can be asked again.
  if (outcome == Outcome::kWrong) {
    ++p.failures;
    return false;
  }
  if (data::FindCategory(category) != nullptr) p.categoryDone[category] = 1;
  ++p.rightAnswers;
  // The sum must stay below the cap: 99748 still earns 250, 99749 does not. Points are instead cut
  // to their limit.
  const bool paid = p.money + kMoneyPerAnswer < kMoneyCap;
  if (paid) p.money += kMoneyPerAnswer;
  p.points = std::min(p.points + kPointsPerAnswer, kMostPoints);
  // The count is not checked here; AnswerPass refuses a joker when none is left.
  if (outcome == Outcome::kJoker) --p.jokers;
  return paid;
}

bool HasOpenQuestion(const Participant& p, int country) {
  // Judge closes a question by setting openCategory to 0 and leaves openCountry as it was, so the
  // category test must come out false for 0.
  return data::FindCategory(p.openCategory) != nullptr && p.openCountry == country;
}

}  // namespace quiz
