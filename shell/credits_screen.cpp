#include "shell/credits_screen.h"

#include <array>
#include <string>

#include "platform/cp850.h"
#include "shell/scrambled_text.h"
#include "shell/scrambled_texts.h"
#include "shell/version.h"
#include "toolkit/screen.h"
#include "toolkit/window.h"

namespace shell {

void CreditsScreen(platform::Image& background, platform::Image& windowBlock) {
  constexpr std::array<int, 5> kOffsets = {2, 14, 26, 38, 50};
  toolkit::SetScreenPhase(0);
  for (;;) {
    if (toolkit::WindowFrame(70, 60, 250, 140, "AUTOR", background, windowBlock) == 1)
      break;
    if (!toolkit::ScreenDrawn()) {
      // The lines are kept scrambled and unscrambled only here; the second
      // is the build's version.
      std::array<std::string, 5> lines;
      for (int i = 0, k = 0; i < 5; ++i)
        lines[i] = i == 1 ? platform::Utf8ToCp850("Versión ") + std::string(kVersion)
                          : UnscrambleText(kCreditLinesScrambled[k++]);
      for (int i = 0; i < 5; ++i) toolkit::WindowTextLine(lines[i], kOffsets[i]);
      toolkit::SetScreenPhase(1);
    }
  }
}

}  // namespace shell
