/*
 * Runs the atlas screen: a list of the countries in Spanish order above a world map, where
 * choosing a country opens its card. Each turn of the loop draws the list, asks the two buttons
 * and their keys, then looks for a press on the map. Both ways of choosing end in one country
 * number, shown, which opens the card and moves the list to that country. The first drawing is
 * done under a black palette and then faded in.
 */
#include "game/atlas.h"

#include <string>
#include <vector>

#include "data/collation.h"
#include "data/picture.h"
#include "data/state.h"
#include "game/colours.h"
#include "game/country_card.h"
#include "platform/kit/kit.h"
#include "platform/texts.h"
#include "toolkit/buttons.h"
#include "toolkit/frames.h"
#include "toolkit/input.h"
#include "toolkit/keys.h"
#include "toolkit/list_box.h"
#include "toolkit/screen.h"
#include "travel/country_picker.h"

namespace game {
namespace {

using platform::Text;
using platform::TextId;

constexpr int kHintX = 172, kHintColumns = 24;

void DrawStrip() {
  toolkit::MouseHide();
  platform::DrawFilledBox(colour::kGrey, 0, 0, 319, 59);
  toolkit::Bevel(0, 0, 319, 60, toolkit::Edge::kRaised);
  int y = 6;
  for (const std::string& line : platform::WrapText(Text(TextId::kAtlasHint), kHintColumns)) {
    platform::DrawText(colour::kBlack, colour::kGrey, line, kHintX, y);
    y += 10;
  }
  toolkit::MouseShow();
}

}  // namespace

void Atlas() {
  data::State& d = data::state();
  const std::string& sound = d.sound.buttonSound;
  std::vector<std::string> names(d.countryNames.begin(), d.countryNames.end());
  const std::vector<int> order = data::SpanishOrder(names, data::kCountries);
  std::vector<std::string> items(data::kCountries + 1);
  std::vector<int> rowOf(data::kCountries + 1, 1);
  for (int r = 1; r <= data::kCountries; ++r) {
    items[static_cast<size_t>(r)] = names[static_cast<size_t>(order[static_cast<size_t>(r)])];
    // The inverse of order: if order[5] is 40, country 40 stands in row 5 and rowOf[40] is 5.
    rowOf[static_cast<size_t>(order[static_cast<size_t>(r)])] = r;
  }

  platform::PaletteFadeBetween(d.panelPalette, d.blackPalette, 0, 255, 40);
  toolkit::MouseHide();
  platform::FillScreen(colour::kGrey);
  data::ShowPicture("PLANISF.000", 0);
  toolkit::MouseShow();
  DrawStrip();
  // True while the palette is still black from the fade above, so the fade-in comes once and not
  // after each card.
  bool dark = true;
  int row = 1;
  bool held = true;  // a button held from the menu is no press on the map
  toolkit::KeyFlush();
  toolkit::SetScreenPhase(toolkit::ScreenPhase::kDrawing);
  toolkit::SetFocusGroup(4);
  for (;;) {
    toolkit::ListBox({.x = 4, .y = 0, .width = 22, .rows = 4, .items = items, .count = data::kCountries, .title = Text(TextId::kAtlasTitle), .marks = {}, .letterJump = true, .keepSelection = true},
                     row);
    int shown = 0;
    if (toolkit::TextButton(172, 43, toolkit::CentreCaption(Text(TextId::kAtlasShow), 10), sound) ||
        toolkit::KeyPeek() == toolkit::kKeyEnter) {
      toolkit::KeyFlush();
      shown = order[static_cast<size_t>(row)];
    }
    if (toolkit::TextButton(252, 43, toolkit::CentreCaption(Text(TextId::kAtlasBack), 9), sound) ||
        toolkit::KeyPeek() == toolkit::kKeyEsc) {
      toolkit::KeyFlush();
      break;
    }
    // A press on the map goes to the picker, which knows its crowded parts.
    int mx = 0, my = 0, left = 0, right = 0;
    toolkit::MouseSeen(mx, my, left, right);
    // A press is the change from up to down, so a button kept down counts once.
    const bool pressed = left == 1 && !held;
    held = left == 1;
    if (pressed && my - 1 >= data::kMapTop) {
      const int k = travel::PickCountry({{Text(TextId::kAtlasPick)}, 0, true, mx - 1, my - 1});
      // The button that picked may still be down on return; treated as held, it is no new press.
      held = true;
      if (k >= 1) shown = k;
    }
    if (shown >= 1) {
      // The card puts back what it covered; the list is drawn anew on the
      // country shown.
      ShowCountryCard(shown, AllFacts());
      held = true;
      // Moves the list to the country, also when it came from the map, before the next turn draws
      // it.
      row = rowOf[static_cast<size_t>(shown)];
      toolkit::SetScreenPhase(toolkit::ScreenPhase::kDrawing);
      toolkit::SetFocusGroup(4);
      continue;
    }
    if (!toolkit::ScreenDrawn()) {
      toolkit::SetScreenPhase(toolkit::ScreenPhase::kDrawn);
      if (dark) {
        platform::PaletteFadeIn(d.panelPalette, 0, 255, 10);
        dark = false;
      }
    }
  }
}

}  // namespace game
