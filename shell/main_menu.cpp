/*
 * Draws the title screen, then calls the window frame and every button again on each pass until
 * one of them reports a press. The screen phase ties the passes together: it is set to drawing
 * before the loop, and the end of the first pass fades the picture in if asked, marks the screen
 * drawn and shows a pending notice. Later passes skip that block.
 */
#include "shell/main_menu.h"

#include <array>
#include <span>
#include <string>
#include <vector>

#include "data/picture.h"
#include "data/saved_journey.h"
#include "data/state.h"
#include "platform/kit/kit.h"
#include "platform/platform.h"
#include "platform/texts.h"
#include "shell/scrambled_text.h"
#include "shell/scrambled_texts.h"
#include "shell/state.h"
#include "shell/version.h"
#include "toolkit/buttons.h"
#include "toolkit/colours.h"
#include "toolkit/frames.h"
#include "toolkit/input.h"
#include "toolkit/message_window.h"
#include "toolkit/screen.h"
#include "toolkit/window.h"

namespace shell {

namespace colour = toolkit::colour;

namespace {

using platform::TextId;

struct Entry {
  TextId label;
  int y;  // from the window's top
  // Kept with the label because the order on screen is not that of the MenuChoice numbers: kAtlas
  // is 7 but stands above kQuit, which is 6.
  MenuChoice choice;
};

// 17 pixels apart. The window's top is at 43, so the Atlas button starts at 43 + 101 = 144, and at
// 147 in the longer list below; a script's click at 150 has to hit both, which limits how far
// entries may move.
constexpr std::array<Entry, 7> kEntries = {{
    {TextId::kMenuPlay, 16, kPlay},
    {TextId::kMenuOptions, 33, kOptions},
    {TextId::kMenuManual, 50, kManual},
    {TextId::kMenuRecords, 67, kRecords},
    {TextId::kMenuCredits, 84, kCredits},
    {TextId::kMenuAtlas, 101, kAtlas},
    {TextId::kMenuQuit, 118, kQuit},
}};

// With a journey saved: eight entries 15 pixels apart in the same window,
// each still under the pixel a script names it by (shell/screen_places.cpp).
constexpr std::array<Entry, 8> kEntriesWithJourney = {{
    {TextId::kMenuPlay, 14, kPlay},
    {TextId::kMenuContinue, 29, kContinue},
    {TextId::kMenuOptions, 44, kOptions},
    {TextId::kMenuManual, 59, kManual},
    {TextId::kMenuRecords, 74, kRecords},
    {TextId::kMenuCredits, 89, kCredits},
    {TextId::kMenuAtlas, 104, kAtlas},
    {TextId::kMenuQuit, 119, kQuit},
}};

// The user's CONFIG.DAT could not be read at start-up: the player is told
// once, over the menu, that the shipped settings are played with.
void ShowConfigDamagedNotice() {
  // The notice has its own pair of images because the menu window is still open beneath it and
  // s.background holds what that window covers.
  State& s = state();
  const std::vector<std::string> lines = platform::WrapText(platform::Text(TextId::kConfigDamaged), 30);
  // The window grows by 10 pixels a line: three lines put its bottom at 126.
  toolkit::Message m{{60, 70, 260, 96 + 10 * static_cast<int>(lines.size())}, platform::Text(TextId::kConfigDamagedTitle), {}, {}};
  for (size_t i = 0; i < lines.size(); ++i) m.lines.push_back({2 + 10 * static_cast<int>(i), lines[i]});
  platform::Announce(m.title + ". " + platform::Text(TextId::kConfigDamaged));
  toolkit::MessageWindow(m, s.noticeBackground, s.noticeWindow);
}

}  // namespace

MenuChoice MainMenu(int redrawMode) {
  data::State& d = data::state();
  State& s = state();
  if (redrawMode == 1) {
    // With the palette faded to black first, the clearing and drawing that follow stay unseen
    // until the fade-in at the end of the first pass.
    platform::PaletteFadeBetween(d.panelPalette, d.blackPalette, 0, 255, 40);
    toolkit::MouseHide();
    platform::FillScreen(colour::kGrey);
    toolkit::MouseShow();
  }
  toolkit::SetScreenPhase(toolkit::ScreenPhase::kDrawing);
  toolkit::MouseHide();
  if (redrawMode == 0) platform::FillScreen(colour::kGrey);
  const std::string titleLine = platform::Text(TextId::kMenuVersion, {kVersion});
  // Centred at 6 pixels a character: 14 characters are 84 wide and start at 118.
  const int titleX = (320 - 6 * static_cast<int>(titleLine.size())) / 2;
  platform::DrawText(colour::kLabelFace, colour::kGrey, titleLine, titleX, 183);
  platform::DrawText(colour::kBlack, colour::kGrey, UnscrambleText(kMenuLineScrambled), 88, 192);
  // The logo keeps the palette on the display.
  data::ShowPicture("QX7LOGO.000", 1);
  toolkit::MouseShow();
  toolkit::SetFocusGroup(1);

  // Looked up once per call, so the list cannot change while the menu is open.
  const std::span<const Entry> entries =
      data::JourneySaved() ? std::span<const Entry>(kEntriesWithJourney) : std::span<const Entry>(kEntries);
  // 0 means nothing chosen yet; it is free because MenuChoice starts at 1.
  int choice = 0;
  while (choice == 0) {
    if (toolkit::WindowFrame(90, 43, 230, 180, platform::Text(TextId::kMenuTitle), s.background, s.windowBlock) == 1) {
      choice = kQuit;
      break;
    }
    // A press does not cut the round short: the remaining buttons still get their call in this
    // pass.
    for (const Entry& e : entries)
      if (toolkit::TextButton(4, e.y, toolkit::CentreCaption(platform::Text(e.label), 21), d.sound.buttonSound))
        choice = e.choice;
    if (!toolkit::ScreenDrawn()) {
      if (redrawMode == 1) {
        toolkit::MouseShow();
        platform::PaletteFadeIn(d.panelPalette, 0, 255, 10);
      }
      toolkit::SetScreenPhase(toolkit::ScreenPhase::kDrawn);
      if (s.configNoticeDue) {
        // Cleared before the window opens, so later returns to the menu do not repeat the notice.
        s.configNoticeDue = false;
        ShowConfigDamagedNotice();
      }
    }
  }
  toolkit::ClearWindowRect();
  return static_cast<MenuChoice>(choice);
}

}  // namespace shell
