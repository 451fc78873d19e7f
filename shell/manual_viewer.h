// The reader of the user manual, MANUAL.DOC, as a full screen.
#pragma once
#include <string>

#include "platform/kit/kit.h"

namespace shell {

// Fades the screen on the display out, shows the manual in a list of 17
// rows and fades in with the palette it found, until the exit button (or
// Esc) is pressed. The caller redraws its own screen with a fade.
void ManualViewer(const platform::Image& exitImage, const std::string& exitSound);

}  // namespace shell
