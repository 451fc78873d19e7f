#include "shell/credits_screen.h"

#include <array>
#include <iterator>
#include <string>

#include "data/state.h"
#include "platform/texts.h"
#include "shell/families_screen.h"
#include "shell/scrambled_text.h"
#include "shell/scrambled_texts.h"
#include "shell/version.h"
#include "toolkit/buttons.h"
#include "toolkit/frames.h"
#include "toolkit/screen.h"
#include "toolkit/window.h"

namespace shell {

void CreditsScreen(platform::Image& background, platform::Image& windowBlock) {
  // The version, then every source of the world files with its year and
  // licence (some licences ask for the attribution).
  constexpr int kLines = 1 + static_cast<int>(std::size(kCreditLinesScrambled));
  const std::string& title = platform::Text(platform::TextId::kCreditsTitle);
  toolkit::SetScreenPhase(toolkit::ScreenPhase::kDrawing);
  for (;;) {
    if (toolkit::WindowFrame(12, 30, 308, 176, title, background, windowBlock) == 1)
      break;
    if (toolkit::TextButton(64, 122, toolkit::CentreCaption(platform::Text(platform::TextId::kFamiliesOpen), 28),
                            data::state().sound.buttonSound))
      FamiliesScreen();
    if (!toolkit::ScreenDrawn()) {
      // The lines are kept scrambled and unscrambled only here; the second
      // is the build's version.
      std::array<std::string, kLines> lines;
      for (int i = 0, k = 0; i < kLines; ++i)
        lines[i] = i == 1 ? platform::Text(platform::TextId::kCreditsVersion, {kVersion})
                          : UnscrambleText(kCreditLinesScrambled[k++]);
      for (int i = 0; i < kLines; ++i) toolkit::WindowTextLine(lines[i], 2 + 12 * i);
      toolkit::SetScreenPhase(toolkit::ScreenPhase::kDrawn);
    }
  }
}

}  // namespace shell
