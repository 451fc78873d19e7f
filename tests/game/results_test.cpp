// The line of the results screen that names the winner, or the draw, or
// ends a journey made alone.
#include <gtest/gtest.h>

#include "game/results_screen.h"
#include "game/state.h"
#include "platform/files/cp850.h"

namespace {

TEST(Results, TheWinnerOrTheDraw) {
  const struct {
    std::vector<int32_t> points;
    const char* line;
  } cases[] = {
      // Alone, nobody won or lost.
      {{60}, "¡Viaje terminado, ANA!"},
      {{0}, "¡Viaje terminado, ANA!"},
      {{91, 102}, "¡Gana BETO!"},
      {{0, 0}, "¡Empate entre ANA y BETO!"},
      {{40, 80, 80}, "¡Empate entre BETO y EVA!"},
      {{20, 20, 20, 20}, "¡Empate entre ANA, BETO, EVA y LUZ!"},
  };
  const char* names[] = {"", "ANA", "BETO", "EVA", "LUZ"};
  for (const auto& c : cases) {
    game::ResetState();
    const int n = static_cast<int>(c.points.size());
    for (int p = 1; p <= n; ++p) {
      game::state().participants[p].name = names[p];
      game::state().participants[p].points = c.points[static_cast<size_t>(p - 1)];
    }
    EXPECT_EQ(game::WinnerLine(n), platform::Utf8ToCp850(c.line)) << c.line;
  }
  game::ResetState();
}

}  // namespace
