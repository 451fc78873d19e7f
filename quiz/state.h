// The quiz layer's one state: the answer table of the question being asked.
#pragma once
#include <array>
#include <string>

#include "data/categories.h"

namespace quiz {

// Three answer texts by position 1..3 and category (row and column 0
// unused): the whole record of each candidate country, as drawn last.
using AnswerTable = std::array<std::array<std::string, data::kMostCategories + 1>, 4>;

struct State {
  AnswerTable answers;
};

State& state();
void ResetState();

}  // namespace quiz
