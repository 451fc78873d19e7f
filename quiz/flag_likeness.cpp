/*
 * Measures how unlike two flags are by averaging each one's colours over a coarse grid and adding
 * up the differences between matching cells. The first call of FlagDifference fills a table for
 * all countries in the quiz state, and later calls only compare two entries. The panel palette
 * must be loaded before that first call, since the averages are kept.
 */
#include "quiz/flag_likeness.h"

#include <array>
#include <cstdlib>
#include <vector>

#include "data/sprite_bundle.h"
#include "data/state.h"
#include "platform/kit/kit.h"
#include "quiz/state.h"

namespace quiz {
namespace {

// The flag is 53 x 40 pixels in the middle of its 96 x 40 image.
constexpr int kFlagLeft = 21, kFlagWidth = 53, kFlagHeight = 40;

// The flag's mean colour levels in each cell of a grid.
FlagCells CellsOf(int k) {
  FlagCells cells{};
  const platform::Image img = data::ReadFlag(k);
  const platform::Palette& pal = data::state().panelPalette;
  // The pixels start after four header bytes; an image without them leaves all its cells at 0.
  if (img.size() < 4) return cells;
  const int width = platform::ImageWidth(img);
  std::array<int, kFlagGrid * kFlagGrid> count{};
  for (int y = 0; y < kFlagHeight; ++y)
    for (int x = 0; x < kFlagWidth; ++x) {
      const size_t at = 4 + static_cast<size_t>(y * width + kFlagLeft + x);
      if (at >= img.size()) continue;
      // Cells are numbered row by row; y = 20 of 40 falls in row kFlagGrid / 2.
      const int cell = (y * kFlagGrid / kFlagHeight) * kFlagGrid + x * kFlagGrid / kFlagWidth;
      for (int c = 0; c < 3; ++c) cells[static_cast<size_t>(3 * cell + c)] += pal[3 * img[at] + c];
      ++count[static_cast<size_t>(cell)];
    }
  // A cell that got no pixels stays 0 and is not divided.
  for (size_t cell = 0; cell < count.size(); ++cell)
    for (int c = 0; c < 3; ++c)
      if (count[cell]) cells[3 * cell + c] /= count[cell];
  return cells;
}

}  // namespace

int FlagDifference(int a, int b) {
  std::vector<FlagCells>& flags = state().flagCells;
  if (flags.empty()) {
    flags.resize(data::kCountries + 1);
    for (int k = 1; k <= data::kCountries; ++k) flags[static_cast<size_t>(k)] = CellsOf(k);
  }
  // A number outside the list counts as very unlike, not as a match.
  if (a < 1 || b < 1 || a > data::kCountries || b > data::kCountries) return 1 << 30;
  int d = 0;
  for (size_t i = 0; i < FlagCells{}.size(); ++i)
    d += std::abs(flags[static_cast<size_t>(a)][i] - flags[static_cast<size_t>(b)][i]);
  return d;
}

}  // namespace quiz
