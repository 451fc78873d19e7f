#include "shell/main_menu.h"

#include <array>
#include <string>

#include "data/picture.h"
#include "data/state.h"
#include "platform/texts.h"
#include "platform/kit/kit.h"
#include "shell/scrambled_text.h"
#include "shell/scrambled_texts.h"
#include "shell/state.h"
#include "shell/version.h"
#include "toolkit/buttons.h"
#include "toolkit/colours.h"
#include "toolkit/frames.h"
#include "toolkit/input.h"
#include "toolkit/screen.h"
#include "toolkit/window.h"

namespace shell {

namespace colour = toolkit::colour;

namespace {

using platform::TextId;

struct Entry {
  TextId label;
  int y;  // from the window's top
};

constexpr std::array<Entry, 7> kEntries = {{
    {TextId::kMenuTitle, 0},
    {TextId::kMenuPlay, 16},
    {TextId::kMenuOptions, 33},
    {TextId::kMenuManual, 50},
    {TextId::kMenuRecords, 67},
    {TextId::kMenuCredits, 84},
    {TextId::kMenuQuit, 101},
}};


}  // namespace

MenuChoice MainMenu(int redrawMode) {
  data::State& d = data::state();
  State& s = state();
  if (redrawMode == 1) {
    platform::PaletteFadeBetween(d.panelPalette, d.blackPalette, 0, 255, 40);
    toolkit::MouseHide();
    platform::FillScreen(colour::kGrey);
    toolkit::MouseShow();
  }
  toolkit::SetScreenPhase(toolkit::ScreenPhase::kDrawing);
  toolkit::MouseHide();
  if (redrawMode == 0) platform::FillScreen(colour::kGrey);
  const std::string titleLine = platform::Text(TextId::kMenuVersion, {kVersion});
  const int titleX = (320 - 6 * static_cast<int>(titleLine.size())) / 2;
  platform::DrawText(colour::kLabelFace, colour::kGrey, titleLine, titleX, 180);
  platform::DrawText(colour::kBlack, colour::kGrey, UnscrambleText(kMenuLineScrambled), 88, 190);
  // The logo keeps the palette on the display.
  data::ShowPicture("QX7LOGO.000", 1);
  toolkit::MouseShow();
  toolkit::SetFocusGroup(1);

  int choice = 0;
  while (choice == 0) {
    if (toolkit::WindowFrame(90, 43, 230, 163, platform::Text(TextId::kMenuTitle), s.background, s.windowBlock) == 1) {
      choice = kQuit;
      break;
    }
    for (int i = 1; i <= 6; ++i)
      if (toolkit::TextButton(4, kEntries[i].y, toolkit::CentreCaption(platform::Text(kEntries[i].label), 21),
                              d.sound.buttonSound))
        choice = i;
    if (!toolkit::ScreenDrawn()) {
      if (redrawMode == 1) {
        toolkit::MouseShow();
        platform::PaletteFadeIn(d.panelPalette, 0, 255, 10);
      }
      toolkit::SetScreenPhase(toolkit::ScreenPhase::kDrawn);
    }
  }
  toolkit::ClearWindowRect();
  return static_cast<MenuChoice>(choice);
}

}  // namespace shell
