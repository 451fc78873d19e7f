// The three answers of a question: the current country's own text at a
// random position and two texts of other countries, all three different.
// A wrong answer is a fact the database holds (a blank field is never
// offered), never one of country 87, which is not played, never one also
// true of the country (quiz/other_true_answers.h), and for area,
// density and urbanisation at least 20 % away from the right figure.
#pragma once
#include <array>
#include <string>

#include "quiz/participant.h"

namespace quiz {

// Fills the answer table with three candidates for category of
// country (a country number 1..187) and returns the position 1..3 of the
// right one; 0 when the country's own field is blank or the database holds
// no two fair wrong answers that differ from each other.
int DrawAnswerChoices(int country, int category);

// Whether wrong may stand beside right as a wrong answer of category c: a
// fact the database holds, another text and not a near label (one that can
// be said of the same country, such as "Pardos" and "Mestizos"), and for the
// figures (area,
// density, urbanisation) at least 20 % away from the right one, so that a
// figure a few years old is never nearer the truth than a wrong answer.
bool FairWrongAnswer(const std::string& right, const std::string& wrong, int category);

// The country whose flag a flag question shows: the one named by its right
// answer in the answer table; 0 for a category of another kind.
int FlagQuestionCountry(int category, int rightPosition);

// By category: whether DrawAnswerChoices can ask it for country.
CategorySet AskableCategories(int country);

}  // namespace quiz
