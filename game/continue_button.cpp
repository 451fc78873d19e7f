/*
 * Draws the continue button at the given height and loops until it is pressed.
 */
#include "game/continue_button.h"

#include "data/state.h"
#include "platform/kit/kit.h"
#include "platform/texts.h"
#include "toolkit/buttons.h"
#include "toolkit/frames.h"
#include "toolkit/input.h"
#include "toolkit/screen.h"

namespace game {

void RunContinueButton(int y) {
  const data::State& d = data::state();
  toolkit::SetScreenPhase(toolkit::ScreenPhase::kDrawing);
  toolkit::SetFocusGroup(1);
  for (;;) {
    if (toolkit::TextButton(111, y, toolkit::CentreCaption(platform::Text(platform::TextId::kButtonContinue), 15), d.sound.buttonSound)) break;
    // True on the first pass alone: the button has run once by then, so the fade brings up a
    // finished screen. Later passes just poll the button.
    if (!toolkit::ScreenDrawn()) {
      toolkit::SetScreenPhase(toolkit::ScreenPhase::kDrawn);
      toolkit::MouseShow();
      platform::PaletteFadeIn(d.panelPalette, 0, 255, 10);
    }
  }
}

}  // namespace game
