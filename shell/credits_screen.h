// The window "CRÉDITOS" with the credit lines, over the menu: who made the
// game, its version, and the sources of the world files.
#pragma once
#include "platform/kit/kit.h"

namespace shell {

// Runs until the window is closed; what it covered is then back on screen.
void CreditsScreen(platform::Image& background, platform::Image& windowBlock);

}  // namespace shell
