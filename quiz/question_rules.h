// The rules of a question: which category comes next, how a press is
// judged and what an answer earns.
#pragma once
#include <array>
#include <cstdint>

#include "quiz/participant.h"

namespace quiz {

// The category of the next question: enabled in the configuration, not done
// in this country and askable (AskableCategories); 0 when none is left.
int ChooseCategory(const Participant& p, const CategorySet& askable);
// The same with a class code (quiz/class_code.h): the categories of a
// country come in one order drawn from the code and the country, and the
// next is the first open one after the last asked in that country (a
// question answered wrong comes back after the others).
int ChooseClassCategory(const Participant& p, int country, const CategorySet& askable, int code);
// How many such categories are left for p in country (a country number).
int CategoriesLeft(const Participant& p, int country);

// Outcome (right, wrong, joker) is in quiz/journey_log.h.
// A joker pressed in the same pass as an answer counts as the joker.
Outcome JudgeOutcome(bool answer1, bool answer2, bool answer3, int rightPosition, bool joker);

constexpr int32_t kMoneyCap = 99999;
constexpr int32_t kMoneyPerAnswer = 250;
constexpr int32_t kPointsPerAnswer = 20;
// Points stop at the most their five-digit boxes (and RECORDS.DAT) hold.
constexpr int32_t kMostPoints = 99999;
// The bookkeeping of an answer: right or joker mark the category done and
// earn a right answer, $250 (while the sum stays below the cap) and 20
// points; a joker costs a joker; wrong earns a failure. Returns whether the
// money was added.
bool ScoreAnswer(Participant& p, int category, Outcome outcome);

// Whether p left a question open in country, unanswered.
bool HasOpenQuestion(const Participant& p, int country);

}  // namespace quiz
