// The quiz layer's one state: the answer table of the question being asked.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "data/categories.h"

namespace quiz {

// Three answer texts by position 1..3 and category (row and column 0
// unused): the whole record of each candidate country, as drawn last.
using AnswerTable = std::array<std::array<std::string, data::kMostCategories + 1>, 4>;

// A flag's mean colour levels (red, green, blue) in each cell of a grid.
constexpr int kFlagGrid = 6;
using FlagCells = std::array<int, 3 * kFlagGrid * kFlagGrid>;

struct State {
  AnswerTable answers;
  std::vector<FlagCells> flagCells;  // by country, read on first use
};

State& state();
void ResetState();

}  // namespace quiz
