// Push buttons: text buttons (focus group 1) and picture buttons (group 2).
// Both are placed relative to the window's top-left corner and return true
// on the pass in which they were activated: by a click (press and release
// inside), by their hot key, or by Enter or the space bar when they own the
// focus ring of the group that has the keyboard.
#pragma once
#include <string>

#include "platform/kit.h"

namespace toolkit {

// The buttons of each group number themselves in the order the screen calls
// them. A text button's hot letter is the caption's first non-blank
// character; its key works while group 1 has the keyboard.
bool TextButton(int x, int y, const std::string& caption, const std::string& sound);

// The hot key is a whole key text ("/" or the Esc character) and works
// whichever group has the keyboard.
bool PictureButton(const platform::Image& image, int x, int y, const std::string& hotKey,
                   const std::string& sound);

}  // namespace toolkit
