// The three answers of a question: the current country's own text at a
// random position and two texts of other countries, all three different.
#pragma once
#include <array>

namespace quiz {

// Fills the answer table with three candidates for category (1..10) of
// country (a country number 1..187) and returns the position 1..3 of the
// right one; 0 when the database holds no two texts for that category that
// differ from each other and from the country's own.
int DrawAnswerChoices(int country, int category);

// By category 1..10: whether DrawAnswerChoices can ask it for country.
std::array<bool, 11> AskableCategories(int country);

}  // namespace quiz
