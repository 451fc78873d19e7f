// The window "AUTOR" with the five credit lines, over the menu.
#pragma once
#include "platform/kit.h"

namespace shell {

// Runs until the window is closed; what it covered is then back on screen.
void CreditsScreen(platform::Image& background, platform::Image& windowBlock);

}  // namespace shell
