/*
 * Lets up to four participants each choose a portrait and type a name, and returns how many did.
 * The screen is built while the palette is black; SelectCharacters then loops, and each pass runs
 * the buttons first, opens at most one name field and updates the header last. The results go into
 * the game state's participants and takenCharacters, which are cleared at the start.
 */
#include "game/character_selection.h"

#include <array>
#include <string>

#include "data/state.h"
#include "game/colours.h"
#include "game/state.h"
#include "platform/kit/kit.h"
#include "platform/platform.h"
#include "platform/texts.h"
#include "toolkit/buttons.h"
#include "toolkit/frames.h"
#include "toolkit/input.h"
#include "toolkit/keys.h"
#include "toolkit/screen.h"
#include "toolkit/text_field.h"

namespace game {
namespace {

// Left edge of column k, 1..4: 41, 102, 163 and 224. The last column's box, 54 pixels further,
// ends at 278 like the header box.
int ColumnX(int k) { return 41 + 61 * (k - 1); }

// Empties the header for a new text and leaves the mouse hidden: the caller writes the text and
// then calls MouseShow.
void HeaderBox() {
  toolkit::Bevel(41, 20, 278, 42, toolkit::Edge::kSunken);
  toolkit::MouseHide();
  platform::DrawFilledBox(colour::kBlue, 42, 21, 277, 41);
}

// The text in the header box (x 42..277), each line centred, 39
// characters a line and ten pixels apart around y 26.
void HeaderText(const std::string& text) {
  const std::vector<std::string> lines = platform::WrapText(text, 39);
  // Moves the first line up five pixels for each further line: one line sits at 26, two at 21 and
  // 31.
  int y = 26 - 5 * (static_cast<int>(lines.size()) - 1);
  for (const std::string& line : lines) {
    platform::DrawText(colour::kWhite, colour::kBlue, line, 42 + (236 - 6 * static_cast<int>(line.size())) / 2, y);
    y += 10;
  }
}

void DrawSelectionScreen() {
  data::State& d = data::state();
  // Black comes first, so the drawing below stays unseen until SelectCharacters fades the palette
  // in after its first pass.
  platform::PaletteFadeBetween(d.panelPalette, d.blackPalette, 0, 255, 40);
  toolkit::MouseHide();
  platform::FillScreen(colour::kGrey);
  toolkit::Bevel(41, 20, 278, 42, toolkit::Edge::kSunken);
  platform::DrawFilledBox(colour::kBlue, 42, 21, 277, 41);
  HeaderText(platform::Text(platform::TextId::kSelectFirst));
  for (int k = 1; k <= 4; ++k) {
    const int x = ColumnX(k);
    platform::DrawText(colour::kBlack, colour::kGrey, "F" + std::to_string(k), x + 22, 63);
    toolkit::Bevel(x, 63, x + 54, 72, toolkit::Edge::kRaised);
    bool inactive = false;
    toolkit::TextField(x, 129, 8, inactive);
  }
  toolkit::MouseShow();
}

}  // namespace

int SelectCharacters() {
  State& g = state();
  data::State& d = data::state();
  DrawSelectionScreen();
  g.takenCharacters.fill(0);
  for (int k = 1; k <= 4; ++k) g.participants[k].name.clear();
  toolkit::KeyFlush();
  toolkit::SetScreenPhase(toolkit::ScreenPhase::kDrawing);
  toolkit::SetFocusGroup(2);

  // The record to fill next, so i - 1 names are in; it reaches 5 after the fourth.
  int i = 1;
  bool left = false;
  const std::array<unsigned char, 5> fkeys = {0, platform::scan::F1, platform::scan::F2, platform::scan::F3,
                                              platform::scan::F4};
  for (;;) {
    const int go = toolkit::TextButton(111, 160, toolkit::CentreCaption(platform::Text(platform::TextId::kButtonContinue), 15),
                                       d.sound.buttonSound);
    std::array<int, 5> picked{};
    for (int k = 1; k <= 4; ++k)
      picked[k] = toolkit::PictureButton(d.portraits[k], ColumnX(k), 73, toolkit::ExtendedKey(fkeys[k]),
                                         d.sound.buttonSound);
    if (toolkit::PictureButton(d.exitButton, 285, 3, toolkit::kKeyEsc, d.sound.exitSound)) {
      left = true;
      break;
    }
    bool changed = false;
    // Only the first free portrait chosen in a pass opens its name field.
    for (int k = 1; k <= 4; ++k) {
      if (!picked[k] || g.takenCharacters[k]) continue;
      bool active = true;
      const std::string name = toolkit::TextField(ColumnX(k), 129, 8, active);
      Participant& r = g.participants[std::min(i, kMaxParticipants)];
      // Stored even when the name is empty. The portrait then stays free and i stays put, so the
      // next choice overwrites this record.
      r.name = name;
      r.character = k;
      if (!name.empty()) {
        g.takenCharacters[k] = 1;
        changed = true;
      }
      break;
    }
    if (go) break;
    if (changed) {
      HeaderBox();
      if (i < 4) {
        ++i;
        HeaderText(platform::Text(platform::TextId::kSelectNext, {std::to_string(i)}));
      } else {
        ++i;
        HeaderText(platform::Text(platform::TextId::kSelectAllReady));
      }
      toolkit::MouseShow();
    }
    if (!toolkit::ScreenDrawn()) {
      toolkit::SetScreenPhase(toolkit::ScreenPhase::kDrawn);
      platform::PaletteFadeIn(d.panelPalette, 0, 255, 10);
    }
  }
  // The exit button gives -1 even after names were entered; Continue before the first name gives
  // 0.
  return left ? -1 : i - 1;
}

}  // namespace game
