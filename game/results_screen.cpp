/*
 * Runs the end-of-game screen as a loop over pages: page 0 holds the totals, the pages after it
 * the tallies by category. ShowResults draws a page, then polls its buttons until one turns the
 * page, opens a participant's review or ends the screen; after a turn or a review the page is
 * drawn afresh. Each page also builds a spoken version of itself, announced once per drawing. The
 * participants' points and logs are only read here.
 */
#include "game/results_screen.h"

#include <algorithm>

#include "data/categories.h"
#include "data/state.h"
#include "game/colours.h"
#include "game/continue_button.h"
#include "game/review_screen.h"
#include "game/state.h"
#include "game/turn_screen.h"
#include "platform/kit/kit.h"
#include "platform/platform.h"
#include "platform/texts.h"
#include "quiz/journey_log.h"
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

// A character is 6 pixels wide, so half the text is 3 per character: 8 characters centred on 160
// start at 136.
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

// Needs n of at least 1, which ShowResults ensures by clamping. The first pass finds the best
// points, the second gathers everyone who has them, in participant order.
std::string WinnerLine(int n) {
  const auto& all = state().participants;
  int32_t best = 0;
  for (int p = 1; p <= n; ++p) best = std::max(best, all[p].points);
  std::vector<std::string> names;
  for (int p = 1; p <= n; ++p)
    if (all[p].points == best) names.push_back(NameInBox(all[p].name));
  // Alone, nobody was beaten: the journey is over.
  if (n == 1) return Text(TextId::kResultsAlone, {names[0]});
  if (names.size() == 1) return Text(TextId::kResultsWinner, {names[0]});
  // The last name is kept apart because the catalogue's text joins it with its own word: three
  // tied names A, B and C give "A, B" and "C".
  std::string others = names[0];
  for (size_t i = 1; i + 1 < names.size(); ++i) others += ", " + names[i];
  return Text(TextId::kResultsTie, {others, names.back()});
}

namespace {

// The categories the second page lists: those on, and any other asked.
std::vector<int> ListedCategories(int n) {
  std::vector<int> out;
  for (const data::Category& k : data::Categories()) {
    // Starts true for a category that is on, which skips the loop; one switched off is still
    // listed if any participant was asked about it.
    bool asked = data::CategoryOn(data::state().config, k.number);
    for (int p = 1; p <= n && !asked; ++p) asked = quiz::TallyCategory(state().participants[p].log, k.number).asked > 0;
    if (asked) out.push_back(k.number);
  }
  return out;
}

// Rows are 11 pixels apart from y 55, so the tenth starts at 154, above the buttons at 172.
constexpr int kCategoriesPerPage = 10;

// The group of columns is centred on the screen: two participants get 122 and 198, four get 46,
// 122, 198 and 274.
int ColumnCentre(int n, int p) { return (platform::kWidth - n * kColumn) / 2 + kColumn / 2 + (p - 1) * kColumn; }

void DrawFirstPage(int n) {
  Centred(Text(TextId::kResultsTitle), 160, 12);
  for (int p = 1; p <= n; ++p) DrawColumn(state().participants[p], ColumnCentre(n, p));
  Centred(WinnerLine(n), 160, 157);
  // A screen reader hears the page as it reads: the title, each column, the winner.
  std::string said = Text(TextId::kResultsTitle) + ".";
  for (int p = 1; p <= n; ++p) {
    const Participant& r = state().participants[p];
    said += " " + Text(TextId::kSayResult, {NameInBox(r.name), Count(r.points, TextId::kCountPointsOne, TextId::kCountPoints),
                                            Count(r.countriesTravelled, TextId::kCountCountriesOne, TextId::kCountCountries),
                                            Count(r.rightAnswers, TextId::kCountRightOne, TextId::kCountRight)});
  }
  platform::Announce(said + " " + WinnerLine(n));
}

// Right answers out of questions asked by category and participant, the
// categories from first on.
void DrawCategoryPage(int n, const std::vector<int>& categories, size_t first) {
  Centred(Text(TextId::kResultsCategoryTitle), 160, 12);
  Centred(Text(TextId::kResultsCategoryNote), 160, 22);
  // Measured over the whole list, not just this page's rows, so the columns stay put from page to
  // page.
  int labelWidth = 0;
  for (int c : categories)
    labelWidth = std::max(labelWidth, static_cast<int>(toolkit::ReadCaption(Text(data::FindCategory(c)->label)).text.size()));
  const int left = 4, columns = left + 6 * labelWidth + 6;
  // Labels of 16 letters put the first column at 106 and, for four participants, make each 53
  // wide. That is under 54, so names 1 and 3 go to y 31, 2 and 4 to y 40.
  const int width = (platform::kWidth - columns) / std::max(n, 1);
  const auto centre = [&](int p) { return columns + width * (p - 1) + width / 2; };
  // Four names of eight letters are wider than their columns: every other
  // one a row higher.
  for (int p = 1; p <= n; ++p)
    Centred(NameInBox(state().participants[p].name), centre(p), width < 54 && p % 2 == 1 ? 31 : 40);
  platform::DrawLine(colour::kWhite, left, 50, platform::kWidth - left, 50);
  int y = 55;
  // A screen reader hears the page a row at a time, in words ("1 de 2").
  std::string said = Text(TextId::kResultsCategoryTitle) + ". " + Text(TextId::kResultsCategoryNote) + ".";
  for (size_t i = first; i < categories.size() && i < first + kCategoriesPerPage; ++i, y += 11) {
    const int c = categories[i];
    const std::string label = toolkit::ReadCaption(Text(data::FindCategory(c)->label)).text;
    platform::DrawText(kText, kBack, label, left, y);
    std::string parts;
    for (int p = 1; p <= n; ++p) {
      const quiz::CategoryTally t = quiz::TallyCategory(state().participants[p].log, c);
      Centred(t.asked == 0 ? Text(TextId::kResultsNoneAsked)
                           : Text(TextId::kResultsOutOf, {std::to_string(t.right), std::to_string(t.asked)}),
              centre(p), y);
      const std::string name = NameInBox(state().participants[p].name);
      parts += (p > 1 ? "; " : "") + (t.asked == 0 ? Text(TextId::kSayNoneAsked, {name})
                                                   : Text(TextId::kSayOutOf, {name, std::to_string(t.right), std::to_string(t.asked)}));
    }
    said += " " + Text(TextId::kSayCategory, {label, parts});
  }
  platform::Announce(said);
}

}  // namespace

void ShowResults(int n) {
  data::State& d = data::state();
  n = std::clamp(n, 1, kMaxParticipants);
  const std::vector<int> categories = ListedCategories(n);
  // 0: the totals; 1, 2 ...: the pages of categories.
  int page = 0;
  // Rounds up: 10 categories make 1 page, 11 make 2; none make 0, and then the button to them is
  // not offered.
  const int pages = static_cast<int>((categories.size() + kCategoriesPerPage - 1) / kCategoriesPerPage);
  toolkit::MouseHide();
  platform::PaletteFadeBetween(d.panelPalette, d.blackPalette, 0, 255, 40);
  bool dark = true;
  const std::string& sound = d.sound.buttonSound;
  for (;;) {
    toolkit::MouseHide();
    platform::FillScreen(kBack);
    if (page == 0)
      DrawFirstPage(n);
    else
      DrawCategoryPage(n, categories, static_cast<size_t>(page - 1) * kCategoriesPerPage);
    toolkit::KeyFlush();
    // The first round of the inner loop is the drawing pass, in which the button calls put the
    // buttons up; the page's buttons have to be called before EndDrawingPass.
    toolkit::BeginDrawingPass();
    toolkit::SetFocusGroup(1);
    int next = page, review = 0;
    for (;;) {
      if (toolkit::TextButton(111, 172, toolkit::CentreCaption(Text(TextId::kButtonContinue), 15), sound)) {
        toolkit::MouseHide();
        return;
      }
      if (page == 0) {
        if (pages > 0 && toolkit::TextButton(222, 172, toolkit::CentreCaption(Text(TextId::kResultsByCategory), 14), sound))
          next = 1;
        for (int p = 1; p <= n; ++p)
          if (toolkit::TextButton(ColumnCentre(n, p) - 33, 139, toolkit::CentreText(Text(TextId::kResultsAnswers), 10), sound,
                                  {std::string::npos, std::to_string(p)}))
            review = p;
      } else {
        if (toolkit::TextButton(12, 172, toolkit::CentreCaption(Text(TextId::kResultsBack), 10), sound)) next = 0;
        // Goes round the category pages only: with three, 1, 2, 3 and back to 1, never to the
        // totals at 0.
        if (pages > 1 &&
            toolkit::TextButton(222, 172, toolkit::CentreCaption(Text(TextId::kResultsMore), 10), sound))
          next = page % pages + 1;
      }
      if (next != page || review != 0) break;
      // Runs once per drawn page. Turning a page leaves the palette lit, so the fade-in happens
      // only on entry and after a review.
      if (!toolkit::ScreenDrawn()) {
        toolkit::EndDrawingPass();
        toolkit::MouseShow();
        if (dark) platform::PaletteFadeIn(d.panelPalette, 0, 255, 10);
        dark = false;
      }
    }
    // The review has drawn over the screen, so it is faded out and the page rebuilt in the dark.
    // The answer buttons exist only on page 0, so the totals are what comes back.
    if (review != 0) {
      ShowReview(review);
      toolkit::MouseHide();
      platform::PaletteFadeBetween(d.panelPalette, d.blackPalette, 0, 255, 40);
      dark = true;
    }
    page = next;
  }
}

}  // namespace game
