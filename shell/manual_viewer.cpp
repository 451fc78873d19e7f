#include "shell/manual_viewer.h"

#include <algorithm>
#include <vector>

#include "data/manual_file.h"
#include "data/state.h"
#include "platform/texts.h"
#include "shell/families_screen.h"
#include "toolkit/buttons.h"
#include "toolkit/colours.h"
#include "toolkit/frames.h"
#include "toolkit/input.h"
#include "toolkit/keys.h"
#include "toolkit/list_box.h"
#include "toolkit/screen.h"

namespace shell {

namespace colour = toolkit::colour;

void ManualViewer(const platform::Image& exitImage, const std::string& exitSound) {
  platform::Palette shown{};
  platform::PaletteGet(shown, 0, 255);
  platform::PaletteFadeBetween(shown, data::state().blackPalette, 0, 255, 40);
  toolkit::SetScreenPhase(toolkit::ScreenPhase::kDrawing);
  toolkit::MouseHide();
  platform::FillScreen(colour::kGrey);

  // The list ends at the manual's last line (one empty line for an empty
  // manual, so the list has something to stand on). The manual is no reason
  // to end the game: without it the window says so.
  const data::Manual manual = data::LoadManualOr(platform::Text(platform::TextId::kManualMissing));
  const int count = std::max(manual.count, 1);
  std::vector<std::string> items(manual.lines.begin(), manual.lines.end());
  const std::vector<uint8_t> marks(1, 0);
  int selection = 1;
  toolkit::SetFocusGroup(4);
  for (;;) {
    if (toolkit::PictureButton(exitImage, 285, 3, toolkit::kKeyEsc, exitSound)) break;
    toolkit::ListBox({.x = 3, .y = 3, .width = 44, .rows = 15, .items = items, .count = count, .title = platform::Text(platform::TextId::kManualTitle), .marks = marks},
                     selection);
    // The page for teachers and families sits under the manual.
    if (toolkit::TextButton(3, 178, toolkit::CentreCaption(platform::Text(platform::TextId::kFamiliesOpen), 28),
                            exitSound))
      FamiliesScreen();
    if (!toolkit::ScreenDrawn()) {
      toolkit::MouseShow();
      platform::PaletteFadeIn(shown, 0, 255, 10);
      toolkit::SetScreenPhase(toolkit::ScreenPhase::kDrawn);
    }
  }
}

}  // namespace shell
