#include "shell/manual_viewer.h"

#include <vector>

#include "data/manual_file.h"
#include "data/state.h"
#include "toolkit/buttons.h"
#include "toolkit/input.h"
#include "toolkit/keys.h"
#include "toolkit/list_box.h"
#include "toolkit/screen.h"

namespace shell {

void ManualViewer(const platform::Image& exitImage, const std::string& exitSound) {
  platform::Palette shown{};
  platform::PaletteGet(shown, 0, 255);
  platform::PaletteFadeBetween(shown, data::state().blackPalette, 0, 255, 40);
  toolkit::SetScreenPhase(0);
  toolkit::MouseHide();
  platform::FillScreen(7);

  // The list always spans the table's 400 entries, empty ones after the
  // last line read.
  const data::Manual manual = data::LoadManual();
  std::vector<std::string> items(manual.lines.begin(), manual.lines.end());
  const std::vector<uint8_t> marks(1, 0);
  int selection = 1;
  toolkit::SetFocusGroup(4);
  for (;;) {
    if (toolkit::PictureButton(exitImage, 285, 3, toolkit::kKeyEsc, 1, exitSound)) break;
    toolkit::ListBox(3, 3, 44, 17, items, data::kManualLines, 1, "MANUAL DE USO", selection, marks, 0);
    if (toolkit::ScreenDrawn() == 0) {
      toolkit::MouseShow();
      platform::PaletteFadeIn(shown, 0, 255, 10);
      toolkit::SetScreenPhase(1);
    }
  }
}

}  // namespace shell
