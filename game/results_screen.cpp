#include "game/results_screen.h"

#include <algorithm>

#include "data/state.h"
#include "platform/texts.h"
#include "game/colours.h"
#include "game/continue_button.h"
#include "game/state.h"
#include "game/turn_screen.h"
#include "platform/kit/kit.h"
#include "platform/platform.h"
#include "toolkit/buttons.h"
#include "toolkit/frames.h"
#include "toolkit/input.h"
#include "toolkit/screen.h"

namespace game {
namespace {

constexpr int kColumn = 76;  // pixels per participant
constexpr int kText = colour::kWhite, kBack = colour::kBlack;

using platform::Text;
using platform::TextId;

// A count and its noun, singular for one.
std::string Count(int32_t n, TextId one, TextId many) { return Text(n == 1 ? one : many, {std::to_string(n)}); }

void Centred(const std::string& text, int centre, int y) {
  platform::DrawText(kText, kBack, text, centre - 3 * static_cast<int>(text.size()), y);
}

void DrawColumn(const Participant& r, int centre) {
  const data::State& d = data::state();
  const int left = centre - 25;
  platform::DrawFilledBox(colour::kDarkGrey, left, 36, left + 49, 84);
  if (r.character >= 1 && r.character <= 4) platform::BlockPutTransparent(colour::kKey, left, 36, d.portraits[r.character]);
  platform::DrawFilledBox(colour::kNameBox, left, 85, left + 49, 96);
  platform::DrawText(colour::kBlack, colour::kNameBox, NameInBox(r.name), NameX(left + 1, r.name), 86);
  toolkit::Bevel(left, 85, left + 49, 96, toolkit::Edge::kRaised);
  Centred(Count(r.points, TextId::kCountPointsOne, TextId::kCountPoints), centre, 104);
  Centred(Count(r.countriesTravelled, TextId::kCountCountriesOne, TextId::kCountCountries), centre, 116);
  Centred(Count(r.rightAnswers, TextId::kCountRightOne, TextId::kCountRight), centre, 128);
}

}  // namespace

std::string WinnerLine(int n) {
  const auto& all = state().participants;
  int32_t best = 0;
  for (int p = 1; p <= n; ++p) best = std::max(best, all[p].points);
  std::vector<std::string> names;
  for (int p = 1; p <= n; ++p)
    if (all[p].points == best) names.push_back(NameInBox(all[p].name));
  if (names.size() == 1) return Text(TextId::kResultsWinner, {names[0]});
  std::string others = names[0];
  for (size_t i = 1; i + 1 < names.size(); ++i) others += ", " + names[i];
  return Text(TextId::kResultsTie, {others, names.back()});
}

void ShowResults(int n) {
  data::State& d = data::state();
  n = std::clamp(n, 1, kMaxParticipants);
  toolkit::MouseHide();
  platform::PaletteFadeBetween(d.panelPalette, d.blackPalette, 0, 255, 40);
  platform::FillScreen(kBack);
  Centred(Text(TextId::kResultsTitle), 160, 12);
  const int first = (platform::kWidth - n * kColumn) / 2 + kColumn / 2;
  for (int p = 1; p <= n; ++p) DrawColumn(state().participants[p], first + (p - 1) * kColumn);
  Centred(WinnerLine(n), 160, 148);
  RunContinueButton(172);
  toolkit::MouseHide();
}

}  // namespace game
